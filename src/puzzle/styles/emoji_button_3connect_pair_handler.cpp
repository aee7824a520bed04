/*
 * Fills one row of the three-connect board and judges it through its middle button alone, because
 * both links of a row end there.
 */
#include "puzzle/styles/emoji_button_3connect_pair_handler.hpp"

#include "engine/core/game_object.hpp"

namespace game {

void EmojiButton3ConnectPairHandler::SetActive(bool Value, int LeftId, std::shared_ptr<engine::Sprite> LeftSprite, int MidId,
                                               std::shared_ptr<engine::Sprite> MidSprite, int RightId,
                                               std::shared_ptr<engine::Sprite> RightSprite) {
    gameObject().SetActive(Value);
    // An unset button is skipped, so the rest of the row still gets its ids and pictures.
    if (EmojiLeftButton) EmojiLeftButton->ShowIdAndPicture(LeftId, std::move(LeftSprite));
    if (EmojiMidButton) EmojiMidButton->ShowIdAndPicture(MidId, std::move(MidSprite));
    if (EmojiRightButton) EmojiRightButton->ShowIdAndPicture(RightId, std::move(RightSprite));
}

bool EmojiButton3ConnectPairHandler::CheckPairs() {
    EmojiButton3ConnectData* m = EmojiMidButton.get();
    // A row without a middle button has no links to judge and counts as wrong.
    if (!m) return false;
    // Both sides are always judged, so every wrong link is marked.
    const bool left = m->JudgeLeftLink();
    const bool right = m->JudgeRightLink();
    return left && right;
}

} // namespace game
