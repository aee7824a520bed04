#pragma once
#include <cstdint>

#include "engine/core/math.hpp"

namespace engine {

/// How a body moves: pushed by forces and contacts, moved only by its velocity, or never.
enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };

/// A body of a PhysicsWorld. Checked on every lookup: once the body is destroyed the handle is
/// stale and every call with it is refused, even after its slot is reused; it names the world
/// it came from, so a handle kept across a world reset is caught too.
struct BodyHandle {
    uint32_t index = 0;
    uint32_t generation = 0;
    uint32_t world = 0; ///< serial of the world that made it
    explicit operator bool() const { return generation != 0; }
    bool operator==(const BodyHandle&) const = default;
};

/// A collider of a PhysicsWorld, checked like BodyHandle.
struct ColliderHandle {
    uint32_t index = 0;
    uint32_t generation = 0;
    uint32_t world = 0; ///< serial of the world that made it
    explicit operator bool() const { return generation != 0; }
    bool operator==(const ColliderHandle&) const = default;
};

/// A new body. Positions in world units, angles in degrees counter-clockwise, speeds per second.
struct BodyDef {
    RigidbodyType2D type = RigidbodyType2D::Dynamic;
    Vector2 position{};
    float rotation = 0;
    Vector2 velocity{};
    float angularVelocity = 0;
    float gravityScale = 1;
    float linearDrag = 0;
    float angularDrag = 0.05f;
    bool fixedRotation = false;
    /// Continuous collision against other moving bodies (fast, small bodies).
    bool bullet = false;
    /// The owner's identity, handed back in contact events.
    uint64_t userData = 0;
};

/// A new collider's material and role. `offset` is in the body's frame, world units.
struct ColliderDef {
    bool isTrigger = false;
    float density = 1;
    float friction = 0.4f;
    float bounciness = 0;
    Vector2 offset{};
    uint64_t userData = 0;
};

/// A change of contact between two colliders, queued during a step and delivered after it.
/// Enter comes once when a pair starts touching, Exit once when it stops (also when one of them
/// is destroyed or switched off). Handles may be stale by the time the event is delivered; the
/// user data were taken when the contact changed.
struct ContactEvent {
    enum class Kind { CollisionEnter, CollisionExit, TriggerEnter, TriggerExit };
    Kind kind = Kind::CollisionEnter;
    ColliderHandle colliderA, colliderB;
    BodyHandle bodyA, bodyB;
    uint64_t colliderUserDataA = 0, colliderUserDataB = 0;
    uint64_t bodyUserDataA = 0, bodyUserDataB = 0;
    /// First contact point and the normal from A to B, world units (zero for triggers and exits).
    Vector2 point{};
    Vector2 normal{};
    /// Velocity of B relative to A when they met, world units per second.
    Vector2 relativeVelocity{};
    bool isTrigger() const { return kind == Kind::TriggerEnter || kind == Kind::TriggerExit; }
    bool isEnter() const { return kind == Kind::CollisionEnter || kind == Kind::TriggerEnter; }
};

} // namespace engine
