#pragma once
#include "challenge/emoji_button_5connect_data.hpp"
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "puzzle/link_touch_binding.hpp"

namespace game {

/// The player's hand on a challenge board: the button held, the button it is linking to, how
/// long the press lasts, and touches on the empty board.
class ChallangeTouchInputManager : public engine::Component {
public:
    static engine::Ref<ChallangeTouchInputManager> instance;

    engine::Color EmojiButtonNormalColor{1, 1, 1, 1};
    engine::Color EmojiButtonShowBaseNormalColor{1, 1, 1, 1};
    engine::Color EmojiButtonSelectedColor{0, 1, 1, 1};
    engine::Color EmojiButtonConnectedColor{0, 1, 0, 1};
    engine::Color EmojiButtonPairedColor{0, 0, 1, 1};
    engine::Color EmojiButtonWrongConnectedColor{1, 0, 0, 1};
    int HoldCheckValueAmmount = 100; ///< frames

    engine::Ref<EmojiButton5ConnectData> SelectedEmojiButton5Connect;
    engine::Ref<EmojiButton5ConnectData> SelectedEmojiButtonToConnectTo5Connect;
    bool HasSelectedEmojiButton5Connect = false;
    bool GameAreaCanBeUsed = true;
    int HoldCheckValue = -1;
    bool IsInHold = false;

    /// The main-mode board's binding: presses on the empty board and the release that ends a
    /// finished link are the game-area touches; a button's own press or release never is.
    LinkTouchBinding Binding;
    /// The button in hand was handed over by a stroke that linked it, not pressed by the player.
    bool HandReachedByStroke = false;

    void Awake() override;
    void Update() override;

    void SelectEmojiButton5Connect(EmojiButton5ConnectData* button);
    void SelectEmojiToConnectTo5Connect(EmojiButton5ConnectData* button) {
        SelectedEmojiButtonToConnectTo5Connect = button;
    }
    void ClearTouchHand();
    void ClearTouchFor5Connect();
    void SetIsInHold(bool Value);
    void GameAreaTouched();
};

} // namespace game
