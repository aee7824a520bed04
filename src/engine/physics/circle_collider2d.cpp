/*
 * Places a circle in its body's frame, scaling the radius and mapping the offset. Creation and
 * update both store the unscaled radius, the value ShapeChanged compares.
 */
#include "engine/physics/circle_collider2d.hpp"

#include <algorithm>
#include <cmath>

#include "engine/physics/physics_world.hpp"

namespace engine {
namespace {
// Absolute values let a mirrored axis count by its length: radius 0.5 with scale (2, -3) gives
// 1.5, not 1.
float ScaledRadius(float radius, const Affine2& toBody) {
    const Vector2 s = toBody.Scale();
    return radius * std::max(std::fabs(s.x), std::fabs(s.y));
}
} // namespace

ColliderHandle CircleCollider2D::CreateShape(PhysicsWorld& world, BodyHandle body, const Affine2& toBody,
                                             const ColliderDef& def) {
    m_radius = radius;
    ColliderDef d = def;
    d.offset = toBody.Apply(offset);
    return world.AddCircle(body, ScaledRadius(radius, toBody), d);
}

void CircleCollider2D::UpdateShape(PhysicsWorld& world, ColliderHandle shape, const Affine2& toBody) {
    m_radius = radius;
    world.SetCircle(shape, ScaledRadius(radius, toBody), toBody.Apply(offset));
}

} // namespace engine
