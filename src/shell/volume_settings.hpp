#pragma once
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/button.hpp"

namespace game {

/// The sound and music on/off buttons of the settings and pause screens. For each volume one
/// button is shown: the on button while the volume is off (at or below 0.0001), the off button
/// otherwise. Set the buttons before the component wakes.
class VolumeSettings : public engine::Component {
public:
    engine::Ref<engine::Button> SoundBtnOn, SoundBtnOff, MusicBtnOn, MusicBtnOff;

    void Awake() override;
    /// Shows the current state again whenever the screen opens (another screen may have changed it).
    void OnEnable() override;
    void Refresh();
};

} // namespace game
