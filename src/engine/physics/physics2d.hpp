#pragma once
#include <cstdint>

#include "engine/core/math.hpp"
#include "engine/physics/physics_world.hpp"

namespace engine {

class Collider2D;
class Rigidbody2D;

/// The running scene's 2D physics, for components. The world is made on first use and then
/// stepped by the frame loop's fixed steps: each step moves moved objects' bodies, simulates,
/// writes body positions back to transforms and then tells components of contacts
/// (OnCollisionEnter2D/Exit2D, OnTriggerEnter2D/Exit2D). A scene load starts a fresh world once
/// no bodies are left in the old one; a world reset always does.
class Physics2D {
public:
    static PhysicsWorld& world();
    /// Changes each time the world is replaced, so components notice handles of an old world.
    static uint32_t worldSerial();
    static Vector2 gravity() { return world().gravity(); }
    static void SetGravity(Vector2 g) { world().SetGravity(g); }

    /// One fixed step of `seconds`; the frame loop calls it, tests may too.
    static void Simulate(float seconds);
    /// Replaces the world with an empty one (scene loads and world resets do it by themselves).
    static void Reset();

    // Used by the physics components.
    static uint64_t Register(Collider2D* collider);
    static void Forget(uint64_t colliderId);
    static Collider2D* FindCollider(uint64_t colliderId);
    static void Track(Collider2D* collider);
    static void Track(Rigidbody2D* body);
};

} // namespace engine
