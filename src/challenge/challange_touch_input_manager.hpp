#pragma once
#include "challenge/emoji_button_5connect_data.hpp"
#include "puzzle/board_touch_input.hpp"

namespace game {

/// The player's hand on a challenge board: the button held, the button it is linking to, how
/// long the press lasts, and touches on the empty board.
class ChallangeTouchInputManager : public BoardTouchInput {
public:
    static engine::Ref<ChallangeTouchInputManager> instance;

    engine::Ref<EmojiButton5ConnectData> SelectedEmojiButton5Connect;
    engine::Ref<EmojiButton5ConnectData> SelectedEmojiButtonToConnectTo5Connect;
    bool HasSelectedEmojiButton5Connect = false;

    /// The button in hand was handed over by a stroke that linked it, not pressed by the player.
    bool HandReachedByStroke = false;

    void Awake() override;
    void Update() override;

    void SelectEmojiButton5Connect(EmojiButton5ConnectData* button);
    void SelectEmojiToConnectTo5Connect(EmojiButton5ConnectData* button) {
        SelectedEmojiButtonToConnectTo5Connect = button;
    }
    void ClearTouchHand() override;
    void PressReleased() override;
    void ClearTouchFor5Connect();
};

} // namespace game
