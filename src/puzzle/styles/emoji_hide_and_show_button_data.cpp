/*
 * Turns a memory card up or down and takes it off the board. A tap goes through ChangeMyShowState,
 * which schedules one of the two _Process methods; the one for showing reports the card's id to
 * the TouchInputManager. TurnOff sets IsUsed, after which taps and pending turns do nothing.
 */
#include "puzzle/styles/emoji_hide_and_show_button_data.hpp"

#include "engine/core/game_object.hpp"
#include "puzzle/emoji_button_spawner_manager.hpp"
#include "puzzle/touch_input_manager.hpp"

namespace game {
using namespace engine;

void EmojiHideAndShowButtonData::Start() {
    if (m_bound || !myButton) return;
    m_bound = true;
    myButton->onClick.Subscribe([this] { OnMyButtonClicked(); });
}

void EmojiHideAndShowButtonData::OnMyButtonClicked() {
    // A card already face up (or on its way out) is not part of a new attempt.
    if (IsInShowMode || IsUsed) return;
    ChangeMyShowState(true, 0);
    if (auto spawner = EmojiButtonSpawnerManager::instance) spawner->TurnOffAllTutorials();
}

void EmojiHideAndShowButtonData::ChangeMyShowState(bool Value, float DelayTime) {
    // Set at once, not after the delay, so a second tap during the wait is already ignored.
    IsInShowMode = Value;
    // Both pending turns are dropped so that the latest request wins; otherwise an older hide
    // could still turn down a card just asked to show.
    CancelInvoke("ChangeToShowMyImage_Process");
    CancelInvoke("ChangeToHideMyImage_Process");
    if (Value) Invoke("ChangeToShowMyImage_Process", DelayTime, [this] { ChangeToShowMyImage_Process(); });
    else Invoke("ChangeToHideMyImage_Process", DelayTime, [this] { ChangeToHideMyImage_Process(); });
}

void EmojiHideAndShowButtonData::ChangeToShowMyImage_Process() {
    if (IsUsed) return;
    if (myButton) myButton->interactable = !IsInShowMode;
    if (myAnimator) myAnimator->SetTrigger("ShowImage");
    if (auto tim = TouchInputManager::instance) tim->NewInHandCheckHideAndShow(myId);
}

void EmojiHideAndShowButtonData::ChangeToHideMyImage_Process() {
    if (IsUsed) return;
    if (myButton) myButton->interactable = !IsInShowMode;
    if (myAnimator) myAnimator->SetTrigger("HideImage");
}

// A pending show is not cancelled here, but it finds IsUsed set and returns without reporting the
// id.
void EmojiHideAndShowButtonData::TurnOff(float DelayTime) {
    IsUsed = true;
    CancelInvoke("ChangeToHideMyImage_Process");
    if (myButton) {
        myButton->interactable = false;
        myButton->SetEnabled(false);
    }
    if (myAnimator) myAnimator->SetTrigger("TurnOff");
    Invoke("TurnOff_Process", DelayTime, [this] { TurnOff_Process(); });
}

void EmojiHideAndShowButtonData::TurnOff_Process() { gameObject().SetActive(false); }

} // namespace game
