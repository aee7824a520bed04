#pragma once
#include "engine/physics/collider2d.hpp"

namespace engine {

/// A box of `size` (world units, before the object's scale) centred on the collider's offset.
class BoxCollider2D : public Collider2D {
public:
    Vector2 size{1, 1};

protected:
    ColliderHandle CreateShape(PhysicsWorld& world, BodyHandle body, const Affine2& toBody,
                               const ColliderDef& def) override;
    void UpdateShape(PhysicsWorld& world, ColliderHandle shape, const Affine2& toBody) override;
    bool ShapeChanged() const override { return size != m_size; }

private:
    Vector2 m_size{};
};

} // namespace engine
