/*
 * Gives access to a challenge's picture lists and their names by column number, so that callers
 * can loop over columns.
 */
#include "challenge/emoji_challange_level_data_scriptable.hpp"

namespace game {

const std::vector<EmojiPicture>& EmojiChallangeLevelDataScriptable::Column(int c) const {
    switch (c) {
    case 0:
        return LeftSide;
    case 1:
        return LeftMidSide;
    case 2:
        return MidSide;
    case 3:
        return RightMidSide;
    default:
        return RightSide;
    }
}

std::vector<EmojiPicture>& EmojiChallangeLevelDataScriptable::Column(int c) {
    // Casting const away is allowed here because this overload runs only on a non-const object.
    return const_cast<std::vector<EmojiPicture>&>(
        static_cast<const EmojiChallangeLevelDataScriptable&>(*this).Column(c));
}

const char* EmojiChallangeLevelDataScriptable::ColumnName(int c) {
    static const char* names[kColumns] = {"LeftSide", "LeftMidSide", "MidSide", "RightMidSide", "RightSide"};
    // Out-of-range numbers are clamped to keep the index inside the array: 7 gives "RightSide".
    return names[c < 0 ? 0 : c >= kColumns ? kColumns - 1 : c];
}

} // namespace game
