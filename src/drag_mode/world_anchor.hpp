#pragma once
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace engine {
class GameObject;
}

namespace game {

/// Keeps a canvas object over a world point as the camera moves (labels and bursts of world
/// objects).
class WorldAnchor : public engine::Component {
public:
    engine::Ref<engine::GameObject> target;
    /// World units added to the target's position.
    float raise = 0;

    void LateUpdate() override;
};

} // namespace game
