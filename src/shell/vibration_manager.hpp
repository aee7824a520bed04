#pragma once
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace game {

/// Turns game events into one-shot haptic patterns and keeps the player's haptics switch
/// ("_$CanVibrate"). One for the whole run; a later one does not replace the first.
class VibrationManager : public engine::Component {
public:
    static engine::Ref<VibrationManager> instance;
    static constexpr const char* CanVibratePref = "_$CanVibrate";
    /// Shortest time between two coin pulses, seconds.
    static constexpr float kCashPulseGap = 0.025f;

    bool CanVibrate = true;
    /// The coin pulse is allowed now.
    bool CashCanVibrate = true;

    void VibrateOnCorrectConnect();
    void VibrateOnWrongConnect();
    void VibrateOnWin();
    void VibrateOnLose();
    /// At most one pulse per kCashPulseGap seconds of game time.
    void VibrateOnCashAdd();
    void DragGame_NewBallsFound();
    void DragGame_BallInGift();
    void ConnectGame_Connected();
    /// Switches every haptic on or off.
    void SetHapticValue(bool value);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

} // namespace game
