/*
 * Fills the buttons of one board row from ids and pictures, and later judges the links the player
 * drew. SetActive feeds one info per column through SetupEmojiButtonIds, which hides positions
 * marked spare. CheckPairs walks the same columns and passes over hidden ones, so a four-chain row
 * is judged on its four visible buttons.
 */
#include "challenge/emoji_button_5connect_pair_handler.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"

namespace game {
using namespace engine;

EmojiButton5ConnectData* EmojiButton5ConnectPairHandler::Button(int column) const {
    switch (column) {
    case 0:
        return EmojiLeftButton.get();
    case 1:
        return EmojiLeftMidButton.get();
    case 2:
        return EmojiMidButton.get();
    case 3:
        return EmojiRightMidButton.get();
    case 4:
        return EmojiRightButton.get();
    default:
        return nullptr;
    }
}

void EmojiButton5ConnectPairHandler::SetActive(bool Value, const EmojiButton5ConnectInfo& Left,
                                               const EmojiButton5ConnectInfo& LeftMid,
                                               const EmojiButton5ConnectInfo& Mid,
                                               const EmojiButton5ConnectInfo& RightMid,
                                               const EmojiButton5ConnectInfo& Right) {
    gameObject().SetActive(Value);
    // The order must match the column numbers in Button, or pictures land in the wrong column.
    const EmojiButton5ConnectInfo* infos[] = {&Left, &LeftMid, &Mid, &RightMid, &Right};
    for (int c = 0; c < 5; ++c) SetupEmojiButtonIds(Button(c), *infos[c]);
}

void EmojiButton5ConnectPairHandler::SetupEmojiButtonIds(EmojiButton5ConnectData* b,
                                                         const EmojiButton5ConnectInfo& info) {
    if (!b) return;
    // Stored before the spare test, so a hidden button carries −99 rather than the id of an
    // earlier board.
    b->myId = info.Id;
    if (info.Id == EmojiButton5ConnectInfo::kSpare) {
        if (b->myIdText) b->myIdText->text = "Not In Use";
        b->gameObject().SetActive(false);
        return;
    }
    b->gameObject().SetActive(true);
    b->ShowIdAndPicture(info.Id, info.Sprite);
}

bool EmojiButton5ConnectPairHandler::CheckPairs() {
    Log::Info("Check Pair LogiC Here");
    for (int c = 0; c < 5; ++c)
        if (!CheckPairOfBtn(Button(c))) return false;
    return true;
}

bool EmojiButton5ConnectPairHandler::CheckPairOfBtn(EmojiButton5ConnectData* x) {
    // The hidden fifth button has no partner and would otherwise fail every four-chain row.
    if (!x || !x->gameObject().activeSelf()) return true;
    Log::Info("EmojiXButton myId : " + std::to_string(x->myId));
    Log::Info("EmojiXButton mySide : " + std::to_string(x->mySide));
    // Column 0 has no left side, and its right link is judged from column 1.
    if (x->mySide == 0) return true;
    // A side without a partner counts as wrong: the check only runs with every side linked, and
    // a board that somehow is not must not pass.
    const bool left = x->JudgeLeftLink();
    if (x->IsEdge) return left;
    // Judged even when the left link has failed, so that both sides get their marks.
    const bool right = x->JudgeRightLink();
    return left && right;
}

} // namespace game
