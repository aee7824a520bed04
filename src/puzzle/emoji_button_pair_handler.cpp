/*
 * Fills a row's two buttons and checks the row from its left button, comparing chain ids across
 * the link.
 */
#include "puzzle/emoji_button_pair_handler.hpp"

#include "engine/core/game_object.hpp"

namespace game {

void EmojiButtonPairHandler::SetActive(bool Value, int LeftId, std::shared_ptr<engine::Sprite> LeftSprite, int RightId,
                                       std::shared_ptr<engine::Sprite> RightSprite) {
    gameObject().SetActive(Value);
    if (EmojiLeftButton) EmojiLeftButton->ShowIdAndPicture(LeftId, std::move(LeftSprite));
    if (EmojiRightButton) EmojiRightButton->ShowIdAndPicture(RightId, std::move(RightSprite));
}

bool EmojiButtonPairHandler::CheckPairs() {
    EmojiButtonData* left = EmojiLeftButton.get();
    if (!left) return false;
    EmojiButtonData* partner = left->IsPairedTo.get();
    if (partner && partner->myId == left->myId) return true;
    // Reached with no partner as well, so an unlinked left button counts as wrong. With ids 3 and
    // 5 linked, both ends are marked, even if the partner sits in another row.
    left->IsWrong = true;
    if (partner) partner->IsWrong = true;
    return false;
}

} // namespace game
