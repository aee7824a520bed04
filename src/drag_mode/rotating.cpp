/*
 * Makes the body kinematic and advances its angle on each physics step; at speed 5, a 0.02 second
 * step turns it 0.1 degrees.
 */
#include "drag_mode/rotating.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/rigidbody2d.hpp"

namespace game {

void Rotating::Awake() {
    rb = GetComponent<engine::Rigidbody2D>();
    if (engine::Rigidbody2D* body = rb.get()) body->SetIsKinematic(true);
}

void Rotating::FixedUpdate() {
    if (engine::Rigidbody2D* body = rb.get()) body->MoveRotation(body->rotation() + speed * engine::Time::fixedDeltaTime);
}

} // namespace game
