#pragma once
#include "drag_mode/drag_level.hpp"
#include "engine/core/component.hpp"

namespace game {

/// The authored record of a built level, on its root object: for the camera's first view, the
/// level checker and the auto-player (its carving route).
class DragLevelInfo : public engine::Component {
public:
    DragLevel level;
    int index = 0;

    /// Camera height at the level's start: the top of the ground a little above the middle.
    float CameraStartY() const { return level.maxY() - 1.5f; }

    /// Puts the main camera on the level's first view.
    void OnEnable() override;
};

} // namespace game
