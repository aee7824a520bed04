/*
 * Fills one row of the three-connect board and judges its links. SetActive hands each button its
 * id and picture through SetupEmojiButtonIds, and CheckPairs later compares those ids across the
 * links the player made, starting from the middle button.
 */
#include "puzzle/styles/show_picture.hpp"
#include "puzzle/styles/emoji_button_3connect_pair_handler.hpp"

#include "engine/core/game_object.hpp"

namespace game {

void EmojiButton3ConnectPairHandler::SetActive(bool Value, int LeftId, std::shared_ptr<engine::Sprite> LeftSprite, int MidId,
                                               std::shared_ptr<engine::Sprite> MidSprite, int RightId,
                                               std::shared_ptr<engine::Sprite> RightSprite) {
    gameObject().SetActive(Value);
    SetupEmojiButtonIds(EmojiLeftButton.get(), LeftId, std::move(LeftSprite));
    SetupEmojiButtonIds(EmojiMidButton.get(), MidId, std::move(MidSprite));
    SetupEmojiButtonIds(EmojiRightButton.get(), RightId, std::move(RightSprite));
}

void EmojiButton3ConnectPairHandler::SetupEmojiButtonIds(EmojiButton3ConnectData* b, int id, std::shared_ptr<engine::Sprite> sprite) {
    if (!b) return;
    b->myId = id;
    if (b->myIdText) b->myIdText->text = std::to_string(id);
    // The button keeps its own copy before the move below gives the pointer away.
    b->myShowSprite = sprite;
    if (b->myShowImage) ShowPicture(*b->myShowImage, std::move(sprite));
}

bool EmojiButton3ConnectPairHandler::CheckPairs() {
    EmojiButton3ConnectData* m = EmojiMidButton.get();
    if (!m) return false;
    bool ok = true;
    // Both sides are always judged, so every wrong link is marked.
    EmojiButton3ConnectData* l = m->IsPairedToLeft.get();
    // A missing link counts as wrong, but then only the middle button is marked. With middle id 4,
    // a left partner of id 4 and a right one of id 7, the left stays unmarked, the right is marked
    // at both ends and the result is false.
    if (!l || l->myId != m->myId) {
        m->IsWrongLeft = true;
        if (l) l->IsWrongRight = true;
        ok = false;
    }
    EmojiButton3ConnectData* r = m->IsPairedToRight.get();
    if (!r || r->myId != m->myId) {
        m->IsWrongRight = true;
        if (r) r->IsWrongLeft = true;
        ok = false;
    }
    return ok;
}

} // namespace game
