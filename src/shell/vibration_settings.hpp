#pragma once
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/button.hpp"

namespace game {

/// The haptics on/off buttons of the settings and pause screens, stored under "_$CanVibrate".
/// OnBtn can be pressed only while haptics are off, OffBtn only while on; with
/// ShouldTurnOffObject the button that cannot be pressed is hidden too.
class VibrationSettings : public engine::Component {
public:
    engine::Ref<engine::Button> OnBtn, OffBtn;
    bool ShouldTurnOffObject = true;
    bool CanVibrate = true;

    void Start() override;
    /// Shows the stored state again whenever the screen opens (another screen may have changed it).
    void OnEnable() override;
    void SwitchHaptics(bool on);
    void UpdateButtons();

private:
    bool m_started = false;
};

} // namespace game
