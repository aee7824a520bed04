#include "challenge/challange_touch_input_manager.hpp"

#include "challenge/challange_gameplay_manager.hpp"
#include "engine/ui/input.hpp"

namespace game {

engine::Ref<ChallangeTouchInputManager> ChallangeTouchInputManager::instance;

namespace {
bool ChallangeInProgress() {
    auto gm = ChallangeGameplayManager::instance;
    return gm && gm->GameInProgress;
}
} // namespace

void ChallangeTouchInputManager::Awake() { instance = this; }

void ChallangeTouchInputManager::Update() {
    StepHold(ChallangeInProgress());
    if (engine::Input::GetMouseButtonUp(0)) PressReleased();
}

void ChallangeTouchInputManager::PressReleased() {
    if (!ChallangeInProgress()) return;
    // A stroke is over when it lets go: after a link to a first- or last-column button the hand
    // keeps a target and would swallow the next press, and a button that a drag reached on its
    // way would link to whatever the next press takes. Letting go of the hand starts the next
    // chain with the very next press. The stroke is over, so there is no press to spare from the
    // hold. A tapped button stays in hand, so chains can be tapped button by button.
    const bool strokeOver =
        SelectedEmojiButtonToConnectTo5Connect || (HasSelectedEmojiButton5Connect && HandReachedByStroke);
    if (Binding.ReleaseEndsLink(strokeOver)) {
        ClearTouchHand();
        GameAreaCanBeUsed = true;
    }
}

void ChallangeTouchInputManager::SelectEmojiButton5Connect(EmojiButton5ConnectData* button) {
    SelectedEmojiButton5Connect = button;
    HasSelectedEmojiButton5Connect = button != nullptr;
    SelectedEmojiButtonToConnectTo5Connect = nullptr;
    HandReachedByStroke = false;
}

void ChallangeTouchInputManager::ClearTouchHand() {
    if (EmojiButton5ConnectData* b = SelectedEmojiButton5Connect.get()) b->RemoveSelected();
    SelectEmojiButton5Connect(nullptr);
}

void ChallangeTouchInputManager::ClearTouchFor5Connect() {
    HoldCheckValue = 0;
    GameAreaCanBeUsed = false;
    ClearTouchHand();
}

} // namespace game
