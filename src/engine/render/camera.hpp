#pragma once
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace engine {

/// Orthographic camera over the world. Screen points are logical pixels (1080 x 1920, y up).
class Camera : public Component {
public:
    float orthographicSize = 5.0f; ///< half the visible height, world units
    Color backgroundColor = Color::Bytes(250, 246, 238);

    /// The active camera tagged "MainCamera", else the first active camera, else null.
    static Camera* main();
    float PixelsPerUnit() const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
};

} // namespace engine
