/*
 * Gives the two tiles of a board row their ids and pictures, and judges the row by the link of its
 * left tile.
 */
#include "puzzle/emoji_button_pair_handler.hpp"

#include "engine/core/game_object.hpp"

namespace game {

void EmojiButtonPairHandler::SetActive(bool Value, int LeftId, std::shared_ptr<engine::Sprite> LeftSprite, int RightId,
                                       std::shared_ptr<engine::Sprite> RightSprite) {
    gameObject().SetActive(Value);
    if (EmojiLeftButton) SetupEmojiButtonIds(*EmojiLeftButton, LeftId, std::move(LeftSprite));
    if (EmojiRightButton) SetupEmojiButtonIds(*EmojiRightButton, RightId, std::move(RightSprite));
}

void EmojiButtonPairHandler::SetupEmojiButtonIds(EmojiButtonData& b, int id, std::shared_ptr<engine::Sprite> sprite) {
    b.myId = id;
    if (b.myIdText) b.myIdText->text = std::to_string(id);
    b.myShowSprite = sprite;
    if (b.myShowImage) {
        b.myShowImage->sprite = sprite;
        // Without a sprite the image is made clear, so no plain box shows.
        b.myShowImage->color = sprite ? engine::Color::white() : engine::Color::clear();
    }
}

// A link is right when both ids are equal: left 2 linked to right 1 marks both tiles wrong. An
// unlinked left tile is marked alone.
bool EmojiButtonPairHandler::CheckPairs() {
    EmojiButtonData* left = EmojiLeftButton.get();
    if (!left) return false;
    EmojiButtonData* partner = left->IsPairedTo.get();
    if (partner && partner->myId == left->myId) return true;
    left->IsWrong = true;
    if (partner) partner->IsWrong = true;
    return false;
}

} // namespace game
