/*
 * Puts pictures into the show case's three slots and steps its animator through them by numbered
 * triggers.
 */
#include "puzzle/styles/show_picture.hpp"
#include "puzzle/styles/emoji_match_show_case_script.hpp"

#include <string>

namespace game {

void EmojiMatchShowCaseScript::SetEmojiShowCaseDataBoxMatch(const std::vector<std::shared_ptr<engine::Sprite>>& pictures) {
    engine::Image* slots[] = {ToMatchObject0.get(), ToMatchObject1.get(), ToMatchObject2.get()};
    // Stops at the shorter of slots and list: with two pictures the third slot keeps what it had.
    for (size_t i = 0; i < 3 && i < pictures.size(); ++i)
        if (slots[i]) ShowPicture(*slots[i], pictures[i]);
}

void EmojiMatchShowCaseScript::ShowNextImageBoxMatch() {
    ShowingImageIndex += 1;
    if (myAnimator) myAnimator->SetTrigger("Show" + std::to_string(ShowingImageIndex));
}

} // namespace game
