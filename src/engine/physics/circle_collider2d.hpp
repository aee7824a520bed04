#pragma once
#include "engine/physics/collider2d.hpp"

namespace engine {

/// A circle of `radius` (world units, before the object's scale; the larger of x and y scale
/// applies) around the collider's offset.
class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;

protected:
    ColliderHandle CreateShape(PhysicsWorld& world, BodyHandle body, const Affine2& toBody,
                               const ColliderDef& def) override;
    void UpdateShape(PhysicsWorld& world, ColliderHandle shape, const Affine2& toBody) override;
    bool ShapeChanged() const override { return radius != m_radius; }

private:
    float m_radius = 0;
};

} // namespace engine
