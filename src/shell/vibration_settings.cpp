/*
 * Keeps two buttons in step with the stored haptics switch. A press goes through SwitchHaptics,
 * which stores the value, passes it to the VibrationManager if there is one and redraws the
 * buttons from CanVibrate.
 */
#include "shell/vibration_settings.hpp"

#include "engine/core/game_object.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "shell/vibration_manager.hpp"

namespace game {
using namespace engine;

void VibrationSettings::Start() {
    if (PlayerPrefs::GetInt(VibrationManager::CanVibratePref, -1) == -1) SwitchHaptics(true);
    CanVibrate = PlayerPrefs::GetInt(VibrationManager::CanVibratePref, 1) != 0;
    UpdateButtons();
    Ref<VibrationSettings> self(this);
    // The handler tests its reference first, so a press does nothing once that is empty.
    if (OnBtn) OnBtn->onClick.Subscribe([self] {
        if (self) self->SwitchHaptics(true);
    });
    if (OffBtn) OffBtn->onClick.Subscribe([self] {
        if (self) self->SwitchHaptics(false);
    });
    m_started = true;
}

void VibrationSettings::OnEnable() {
    // Until Start has run there is nothing to refresh: Start reads the preference and sets the
    // buttons itself.
    if (!m_started) return;
    CanVibrate = PlayerPrefs::GetInt(VibrationManager::CanVibratePref, 1) != 0;
    UpdateButtons();
}

void VibrationSettings::SwitchHaptics(bool on) {
    // Stored first and without needing a manager, so the choice is kept even when none exists.
    PlayerPrefs::SetInt(VibrationManager::CanVibratePref, on ? 1 : 0);
    if (VibrationManager::instance) VibrationManager::instance->SetHapticValue(on);
    CanVibrate = on;
    UpdateButtons();
}

void VibrationSettings::UpdateButtons() {
    if (OnBtn) {
        OnBtn->interactable = !CanVibrate;
        if (ShouldTurnOffObject) OnBtn->gameObject().SetActive(!CanVibrate);
    }
    if (OffBtn) {
        OffBtn->interactable = CanVibrate;
        if (ShouldTurnOffObject) OffBtn->gameObject().SetActive(CanVibrate);
    }
}

} // namespace game
