/*
 * Plays a preset haptic for each game event and applies the stored on/off switch at start. The
 * event methods do not test CanVibrate themselves; the switch acts through the value that
 * SetHapticValue gives to Haptics. The coin pulse alone is rate-limited, by a flag that a delayed
 * call raises again.
 */
#include "shell/vibration_manager.hpp"

#include "engine/core/game_object.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "platform/haptics.hpp"

namespace game {
using namespace engine;
using platform::HapticPattern;
using platform::Haptics;

Ref<VibrationManager> VibrationManager::instance;

void VibrationManager::Awake() {
    if (!instance) instance = this;
    GameObject::DontDestroyOnLoad(&gameObject());
}

void VibrationManager::Start() {
    // -1 marks a key that was never stored, so a first run writes 1; a stored 0 is kept.
    if (PlayerPrefs::GetInt(CanVibratePref, -1) == -1) PlayerPrefs::SetInt(CanVibratePref, 1);
    SetHapticValue(PlayerPrefs::GetInt(CanVibratePref, 1) != 0);
}

void VibrationManager::OnDestroy() {
    // A later manager that is destroyed must not clear the reference to the first.
    if (instance.get() == this) instance = nullptr;
}

void VibrationManager::SetHapticValue(bool value) {
    CanVibrate = value;
    Haptics::SetHapticsActive(value);
}

void VibrationManager::VibrateOnCorrectConnect() { Haptics::PlayPreset(HapticPattern::Warning); }
void VibrationManager::VibrateOnWrongConnect() { Haptics::PlayPreset(HapticPattern::Selection); }
void VibrationManager::VibrateOnWin() { Haptics::PlayPreset(HapticPattern::HeavyImpact); }
void VibrationManager::VibrateOnLose() { Haptics::PlayPreset(HapticPattern::RigidImpact); }
void VibrationManager::DragGame_NewBallsFound() { Haptics::PlayPreset(HapticPattern::Selection); }
void VibrationManager::DragGame_BallInGift() { Haptics::PlayPreset(HapticPattern::Selection); }
void VibrationManager::ConnectGame_Connected() { Haptics::PlayPreset(HapticPattern::RigidImpact); }

void VibrationManager::VibrateOnCashAdd() {
    // Calls inside the gap are dropped, not queued: of calls at 0, 0.01 and 0.1 seconds, the
    // second gives no pulse.
    if (!CashCanVibrate) return;
    CashCanVibrate = false;
    Invoke("ResetCashVibrate", kCashPulseGap, [this] { CashCanVibrate = true; });
    Haptics::PlayPreset(HapticPattern::HeavyImpact);
}

} // namespace game
