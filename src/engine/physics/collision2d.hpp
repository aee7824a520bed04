#pragma once
#include "engine/core/math.hpp"

namespace engine {

class Collider2D;
class Rigidbody2D;
class GameObject;
class Transform;

/// What a component learns of a collision, seen from its own side. The pointers are valid for
/// the duration of the notification only.
struct Collision2D {
    /// The other side.
    Collider2D* collider = nullptr;
    Rigidbody2D* rigidbody = nullptr; ///< null when the other side has no rigid body
    GameObject* gameObject = nullptr;
    Transform* transform = nullptr;
    /// The receiving side's own collider and body.
    Collider2D* otherCollider = nullptr;
    Rigidbody2D* otherRigidbody = nullptr;
    /// First contact point (world units) and the normal pointing from the other side towards this
    /// one; both zero on exit.
    Vector2 point{};
    Vector2 normal{};
    /// Velocity of the other side relative to this one when they met, world units per second.
    Vector2 relativeVelocity{};
};

} // namespace engine
