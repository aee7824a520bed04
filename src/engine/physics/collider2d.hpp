#pragma once
#include <cstdint>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/physics_types.hpp"

namespace engine {

class PhysicsWorld;
class Rigidbody2D;

/// A 2D shape of its object. It joins the nearest Rigidbody2D on its object or a parent; without
/// one it gets a body of its own that never moves by physics but follows the transform. Shapes
/// follow the object's scale and their offset from the body. Settings may be changed at any
/// time; they take effect at the next physics step.
class Collider2D : public Component {
public:
    /// A trigger reports overlaps (OnTriggerEnter2D/Exit2D) and stops nothing.
    bool isTrigger = false;
    /// Shape centre in the object's local space, world units.
    Vector2 offset{};
    float density = 1;
    float friction = 0.4f;
    float bounciness = 0;

    /// The body this collider moves with, or null when it has none of its own.
    Rigidbody2D* attachedRigidbody() const;
    ColliderHandle handle() const;
    /// Identity in contact events (ContactEvent::colliderUserData).
    uint64_t id() const { return m_id; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    /// Adds the shape to `body`, mapped into the body's frame by `toBody` (local space to body).
    virtual ColliderHandle CreateShape(PhysicsWorld& world, BodyHandle body, const Affine2& toBody,
                                       const ColliderDef& def) = 0;
    /// Changes an existing shape; `toBody` as above.
    virtual void UpdateShape(PhysicsWorld& world, ColliderHandle shape, const Affine2& toBody) = 0;
    /// Whether the shape's own settings changed since the last CreateShape/UpdateShape.
    virtual bool ShapeChanged() const = 0;
    /// Makes the next physics step update the shape.
    void MarkShapeDirty() { m_shapeDirty = true; }
    ColliderDef Def() const;

private:
    friend class Physics2D;
    friend class Rigidbody2D;
    bool Attached() const;
    void Attach();
    void Detach();
    void SyncBeforeStep(PhysicsWorld& w);
    Affine2 ToBody() const;
    // The nearest active Rigidbody2D on this object or a parent.
    Rigidbody2D* FindRigidbody() const;

    uint64_t m_id = 0;
    ColliderHandle m_shape;
    BodyHandle m_body;
    bool m_ownsBody = false;
    Ref<Rigidbody2D> m_rigidbody; // the body m_body belongs to, unless m_ownsBody
    uint32_t m_trackedSerial = 0;
    Affine2 m_toBody{};
    Vector2 m_offset{};
    Vector3 m_ownPosition{};
    float m_ownRotation = 0;
    bool m_trigger = false;
    float m_density = 1, m_friction = 0.4f, m_bounciness = 0;
    bool m_shapeDirty = false;
    // The transform's change stamp at the last sync: unchanged, the collider's place in its body
    // (and its own body's place) cannot have changed.
    uint64_t m_syncedStamp = 0;
};

} // namespace engine
