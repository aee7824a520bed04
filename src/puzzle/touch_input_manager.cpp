#include "puzzle/touch_input_manager.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/ui/input.hpp"
#include "puzzle/gameplay_manager.hpp"
#include "puzzle/perks_manager.hpp"
#include "puzzle/styles/emoji_button_3connect_data.hpp"

namespace game {

engine::Ref<TouchInputManager> TouchInputManager::instance;

namespace {
bool LinkStyle() {
    auto gm = GameplayManager::instance;
    if (!gm) return false;
    auto t = gm->CurrentMissionSet.myMissionType;
    return t == MissionType::Normal || t == MissionType::Special3ConnectEmoji;
}
} // namespace

void TouchInputManager::Awake() {
    if (!instance) instance = this;
}

void TouchInputManager::Update() {
    auto gm = GameplayManager::instance;
    StepHold(gm && gm->GameInProgress && LinkStyle());
    // Presses on the empty board reach GameAreaTouched through the scene's touch area. A button's
    // own press never does, so a tap of any length keeps its emoji in hand, and a press on the
    // wrong column changes nothing. What empties the hand after a link is the release that ends it:
    // without that the next press would find the old link still in hand and be ignored.
    if (engine::Input::GetMouseButtonUp(0)) PressReleased();
}

void TouchInputManager::PressReleased() {
    auto gm = GameplayManager::instance;
    if (!gm || !gm->GameInProgress || !LinkStyle()) return;
    const bool linkInHand = SelectedEmojiButtonToConnectTo || SelectedEmojiButtonToConnectTo3Connect;
    if (!Binding.ReleaseEndsLink(linkInHand)) return;
    // The press that took the emoji is over, however short it was (a touchpad's tap-to-click
    // lasts no frame at all, a quick tap at 240 frames a second a few): letting go after its
    // link is not a touch for the hold to absorb, or the next link would be swallowed.
    HoldCheckValue = std::max(HoldCheckValue, HoldCheckValueAmmount);
    GameAreaCanBeUsed = true;
    GameAreaTouched();
}

void TouchInputManager::SelectEmojiButton(EmojiButtonData* b) {
    SelectedEmojiButton = b;
    HasSelectedEmojiButton = b != nullptr;
    if (auto perks = PerksManager::instance; b && perks && perks->IsHintActive) perks->IsHintActive = false;
    SelectedEmojiButtonToConnectTo = nullptr;
}

void TouchInputManager::ClearTouchHand() {
    auto gm = GameplayManager::instance;
    if (!gm) return;
    auto t = gm->CurrentMissionSet.myMissionType;
    if (t == MissionType::Normal) {
        if (EmojiButtonData* b = SelectedEmojiButton.get()) b->RemoveSelected();
        SelectEmojiButton(nullptr);
        if (auto perks = PerksManager::instance) perks->ShowTutorialHint(0.1f);
    } else if (t == MissionType::Special3ConnectEmoji) {
        if (EmojiButton3ConnectData* b = SelectedEmojiButton3Connect.get()) b->RemoveSelected();
        SelectEmojiButton3Connect(nullptr);
    }
}

void TouchInputManager::NewInHandCheckHideAndShow(int NewId) {
    if (InHandEmojiHideAndShowButtonId == -1) {
        InHandEmojiHideAndShowButtonId = NewId;
        return;
    }
    if (auto gm = GameplayManager::instance) gm->MatchCallHideAndShow(NewId == InHandEmojiHideAndShowButtonId);
}

void TouchInputManager::SelectEmojiButton3Connect(EmojiButton3ConnectData* b) {
    SelectedEmojiButton3Connect = b;
    HasSelectedEmojiButton3Connect = b != nullptr;
    SelectedEmojiButtonToConnectTo3Connect = nullptr;
}

void TouchInputManager::ClearTouchFor3Connect() {
    HoldCheckValue = 0;
    GameAreaCanBeUsed = false;
    ClearTouchHand();
}

void TouchInputManager::GameAreaTouched() {
    if (LinkStyle()) BoardTouchInput::GameAreaTouched();
}

void TouchInputManager::AutoSolveFor(EmojiButtonData* a, EmojiButtonData* b) {
    if (!a || !b) return;
    SelectEmojiButton(a);
    SelectedEmojiButtonToConnectTo = b;
    a->CallToCreatePair();
    ClearTouchHand();
}

} // namespace game
