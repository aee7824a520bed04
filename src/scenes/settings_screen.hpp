#pragma once
#include "engine/core/game_object.hpp"

namespace game {

/// Builds the settings popup under `canvas`, hidden: sound, music and haptics switches, a link to
/// the privacy policy, the advertising-identifier reset and a close button. Objects:
/// "SettingsScreen" (the popup, returned), "BtnSound", "BtnMusic", "BtnVibration" (each switch;
/// clicking its centre flips it), "BtnResetAdvertisingId" (opens "ResetAdvertisingIdConfirm" with
/// "BtnResetAdvertisingIdYes" and "BtnResetAdvertisingIdCancel") and "BtnSettingsClose". Open it
/// with SetActive(true).
engine::GameObject& BuildSettingsScreen(engine::GameObject& canvas);

/// Adds the same three switches to a panel (the pause screen) as one group "SoundToggles",
/// 720 × 480 layout units, centred in the panel; returns the group so the caller can move it.
engine::GameObject& AddSoundToggles(engine::GameObject& panel);

} // namespace game
