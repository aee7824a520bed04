#pragma once
#include "engine/core/component.hpp"
#include "puzzle/emoji_button_colours.hpp"
#include "puzzle/link_touch_binding.hpp"

namespace game {

/// The player's hand on a board, whatever its buttons: the state colours of its buttons, how
/// long the press lasts, and touches on the empty board. Each board's touch manager adds the
/// buttons it holds and says how its hand is let go.
class BoardTouchInput : public engine::Component, public EmojiButtonColours {
public:
    int HoldCheckValueAmmount = 100; ///< frames
    int HoldCheckValue = -1;
    bool IsInHold = false;
    bool GameAreaCanBeUsed = true;

    /// How presses and releases meet the hand: the hold in seconds (HoldCheckValueAmmount follows
    /// it at the rate the game runs at) and the release that ends a finished link.
    LinkTouchBinding Binding;

    /// Lets go of the button in hand.
    virtual void ClearTouchHand() = 0;
    /// The press on the board is over (a finger lifted, or a key's tap ended): a press that
    /// finished a link lets go of the hand for the next one.
    virtual void PressReleased() = 0;
    void SetIsInHold(bool Value);
    /// A touch on the empty board: the first one after a press only ends the hold; after it,
    /// the hand is let go.
    void GameAreaTouched();

protected:
    /// Per frame: the hold's length in frames follows the frame rate; while the board is in play
    /// a press held down counts up until the board may take touches again.
    void StepHold(bool inPlay);
};

} // namespace game
