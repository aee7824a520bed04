#pragma once
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "puzzle/emoji_button_data.hpp"
#include "puzzle/link_touch_binding.hpp"
#include "puzzle/styles/emoji_button_3connect_data.hpp"

namespace game {

/// The player's hand on the main-mode board: which button is held, what it links to, how long
/// the press lasts, and touches on the empty game area.
class TouchInputManager : public engine::Component {
public:
    static engine::Ref<TouchInputManager> instance;

    engine::Color EmojiButtonNormalColor{1, 1, 1, 1};
    engine::Color EmojiButtonShowBaseNormalColor{1, 1, 1, 1};
    engine::Color EmojiButtonSelectedColor{0, 1, 1, 1};
    engine::Color EmojiButtonConnectedColor{0, 1, 0, 1};
    engine::Color EmojiButtonPairedColor{0, 0, 1, 1};
    engine::Color EmojiButtonWrongConnectedColor{1, 0, 0, 1};

    engine::Ref<EmojiButtonData> SelectedEmojiButton;
    engine::Ref<EmojiButtonData> SelectedEmojiButtonToConnectTo;
    bool HasSelectedEmojiButton = false;
    int HoldCheckValueAmmount = 100; ///< frames
    int HoldCheckValue = -1;
    bool IsInHold = false;
    bool GameAreaCanBeUsed = true;
    int InHandEmojiMatchButtonId = -1, InHandEmojiHideAndShowButtonId = -1;
    engine::Ref<EmojiButton3ConnectData> SelectedEmojiButton3Connect;
    engine::Ref<EmojiButton3ConnectData> SelectedEmojiButtonToConnectTo3Connect;
    bool HasSelectedEmojiButton3Connect = false;

    /// How presses and releases meet the hand: the hold in seconds (HoldCheckValueAmmount follows
    /// it at the rate the game runs at) and the release that ends a finished link.
    LinkTouchBinding Binding;

    void Awake() override;
    void Update() override;

    void SelectEmojiButton(EmojiButtonData* SelectedEmojiButtonX);
    void SelectEmojiToConnectTo(EmojiButtonData* SelectedEmojiButtonX) {
        SelectedEmojiButtonToConnectTo = SelectedEmojiButtonX;
    }
    void ClearTouchHand();
    void GameAreaTouched();
    void SetIsInHold(bool Value);
    void ChangeInHandMatchId(int NewId) { InHandEmojiMatchButtonId = NewId; }
    void ChangeInHandHideAndShowId(int NewId) { InHandEmojiHideAndShowButtonId = NewId; }
    /// The first card of an attempt is remembered; the second is judged against it.
    void NewInHandCheckHideAndShow(int NewId);

    void SelectEmojiButton3Connect(EmojiButton3ConnectData* button);
    void SelectEmojiToConnectTo3Connect(EmojiButton3ConnectData* button) { SelectedEmojiButtonToConnectTo3Connect = button; }
    void ClearTouchFor3Connect();

    void AutoSolveFor(EmojiButtonData* SelectedEmojiButtonX, EmojiButtonData* SelectedEmojiButtonToConnetToX);
};

} // namespace game
