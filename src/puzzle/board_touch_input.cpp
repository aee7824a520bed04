/*
 * Counts the frames of a press and uses that count to decide whether a touch on the empty board
 * ends the hold or lets go of the hand.
 */
#include "puzzle/board_touch_input.hpp"

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"

namespace game {

void BoardTouchInput::SetIsInHold(bool Value) {
    IsInHold = Value;
    if (Value) {
        HoldCheckValue = 0;
        GameAreaCanBeUsed = false;
    }
}

void BoardTouchInput::GameAreaTouched() {
    if (HoldCheckValue < HoldCheckValueAmmount) {
        // The extra 100 keeps the count past the limit even if StepHold then raises the limit by
        // up to 100 frames.
        HoldCheckValue = HoldCheckValueAmmount + 100;
    } else if (GameAreaCanBeUsed) {
        engine::Log::Info("Game Area Touched");
        ClearTouchHand();
    }
    GameAreaCanBeUsed = true;
}

void BoardTouchInput::StepHold(bool inPlay) {
    HoldCheckValueAmmount = Binding.HoldFrames(HoldCheckValueAmmount, engine::Time::unscaledDeltaTime);
    if (inPlay && IsInHold) {
        HoldCheckValue += 1;
        GameAreaCanBeUsed = HoldCheckValue >= HoldCheckValueAmmount;
    }
}

} // namespace game
