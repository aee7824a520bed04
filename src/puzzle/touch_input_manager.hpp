#pragma once
#include "puzzle/board_touch_input.hpp"
#include "puzzle/emoji_button_data.hpp"
#include "puzzle/styles/emoji_button_3connect_data.hpp"

namespace game {

/// The player's hand on the main-mode board: which button is held, what it links to, how long
/// the press lasts, and touches on the empty game area.
class TouchInputManager : public BoardTouchInput {
public:
    static engine::Ref<TouchInputManager> instance;

    engine::Ref<EmojiButtonData> SelectedEmojiButton;
    engine::Ref<EmojiButtonData> SelectedEmojiButtonToConnectTo;
    bool HasSelectedEmojiButton = false;
    int InHandEmojiMatchButtonId = -1, InHandEmojiHideAndShowButtonId = -1;
    engine::Ref<EmojiButton3ConnectData> SelectedEmojiButton3Connect;
    engine::Ref<EmojiButton3ConnectData> SelectedEmojiButtonToConnectTo3Connect;
    bool HasSelectedEmojiButton3Connect = false;

    void Awake() override;
    void Update() override;

    void SelectEmojiButton(EmojiButtonData* SelectedEmojiButtonX);
    void SelectEmojiToConnectTo(EmojiButtonData* SelectedEmojiButtonX) {
        SelectedEmojiButtonToConnectTo = SelectedEmojiButtonX;
    }
    void ClearTouchHand() override;
    void PressReleased() override;
    /// Touches on the empty board count only on the linking boards (normal and three-connect).
    void GameAreaTouched();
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
