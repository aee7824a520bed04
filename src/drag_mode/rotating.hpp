#pragma once
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace engine {
class Rigidbody2D;
}

namespace game {

/// A spinning obstacle: turns its kinematic body at `speed` degrees per second, pushing balls.
class Rotating : public engine::Component {
public:
    float speed = 5;
    engine::Ref<engine::Rigidbody2D> rb;

    void Awake() override;
    void FixedUpdate() override;
};

} // namespace game
