#include "challenge/challange_touch_input_manager.hpp"

#include "challenge/challange_gameplay_manager.hpp"
#include "engine/core/log.hpp"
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
    if (!ChallangeInProgress()) return;
    if (IsInHold) {
        HoldCheckValue += 1;
        GameAreaCanBeUsed = HoldCheckValue >= HoldCheckValueAmmount;
    }
    if (!ReleasesTouchGameArea || !engine::Input::GetMouseButtonUp(0)) return;
    // A stroke that ended on a first- or last-column button has nothing more to draw from: its
    // hand keeps a target and would swallow the player's next press. Emptying it at once lets
    // the next chain start with the next press, however quick the stroke was.
    if (SelectedEmojiButtonToConnectTo5Connect && SelectedEmojiButtonToConnectTo5Connect->IsEdge) {
        ClearTouchHand();
        GameAreaCanBeUsed = true;
        return;
    }
    GameAreaTouched();
}

void ChallangeTouchInputManager::SelectEmojiButton5Connect(EmojiButton5ConnectData* button) {
    SelectedEmojiButton5Connect = button;
    HasSelectedEmojiButton5Connect = button != nullptr;
    SelectedEmojiButtonToConnectTo5Connect = nullptr;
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

void ChallangeTouchInputManager::SetIsInHold(bool Value) {
    IsInHold = Value;
    if (Value) {
        HoldCheckValue = 0;
        GameAreaCanBeUsed = false;
    }
}

void ChallangeTouchInputManager::GameAreaTouched() {
    if (HoldCheckValue < HoldCheckValueAmmount) {
        HoldCheckValue = HoldCheckValueAmmount + 100;
    } else if (GameAreaCanBeUsed) {
        engine::Log::Info("Game Area Touched");
        ClearTouchHand();
    }
    GameAreaCanBeUsed = true;
}

} // namespace game
