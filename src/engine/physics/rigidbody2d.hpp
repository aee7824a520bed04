#pragma once
#include <cstdint>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/physics/physics_types.hpp"

namespace engine {

class PhysicsWorld;

/// Puts its object under 2D physics: the colliders on it and on its children move with one body,
/// and after each physics step the body's position and rotation are written to the transform.
/// Moving the transform by code teleports the body at the next step. Units: world units,
/// seconds, degrees.
class Rigidbody2D : public Component {
public:
    RigidbodyType2D bodyType() const { return m_type; }
    void SetBodyType(RigidbodyType2D type);
    bool isKinematic() const { return m_type == RigidbodyType2D::Kinematic; }
    /// Kinematic or dynamic.
    void SetIsKinematic(bool kinematic) {
        SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
    }

    Vector2 velocity() const;
    void SetVelocity(Vector2 velocity);
    /// Degrees per second.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    float gravityScale() const { return m_def.gravityScale; }
    void SetGravityScale(float scale);
    /// From the attached colliders' densities and areas.
    float mass() const;

    /// The body's position and rotation (degrees) as of the last step or teleport.
    Vector2 position() const;
    float rotation() const;
    /// Reaches the target during the next physics step (kinematic motion that pushes others).
    void MovePosition(Vector2 position);
    void MoveRotation(float degrees);
    void AddForce(Vector2 force);

    /// Settings read when the body is made (set them before the object becomes active).
    float linearDrag = 0;
    float angularDrag = 0.05f;
    bool freezeRotation = false;
    /// Continuous collision against other moving bodies.
    bool bullet = false;

    /// The body in Physics2D::world(); empty while the component is not active.
    BodyHandle handle() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class Physics2D;
    friend class Collider2D;
    bool HasBody() const;
    // The step hands its world in: these run for every body each step.
    void SyncBeforeStep(PhysicsWorld& w);
    void SyncAfterStep(PhysicsWorld& w);
    void WriteTransform(PhysicsWorld& w);

    RigidbodyType2D m_type = RigidbodyType2D::Dynamic;
    BodyDef m_def;
    BodyHandle m_body;
    Vector2 m_writtenPosition{};
    float m_writtenRotation = 0;
    // The transform's change stamp when it last matched the body, and whether the body was awake
    // when the step began: a body asleep through a step, whose transform nobody touched, has
    // nothing to sync either way.
    uint64_t m_syncedStamp = 0;
    // The stamp just before the last WriteTransform: a collider that last synced at this stamp
    // has seen nothing since but the body carrying it along.
    uint64_t m_stampBeforeWrite = 0;
    bool m_awakeBeforeStep = true;
    // Whether SyncBeforeStep found the body active and in the world, for its SyncAfterStep.
    bool m_inStep = false;
};

} // namespace engine
