/*
 * Derives a box's size, centre and angle from the local-to-body transform, the same way on
 * creation and update. Both record the size used, so that ShapeChanged notices a later edit.
 */
#include "engine/physics/box_collider2d.hpp"

#include <cmath>

#include "engine/physics/physics_world.hpp"

namespace engine {
namespace {
Vector2 ScaledSize(Vector2 size, const Affine2& toBody) { return Vector2::Scale(size, toBody.Scale()); }
// Angle of the transformed x axis: a = 0, b = 1 gives atan2(1, 0), 90 degrees.
float TurnDegrees(const Affine2& toBody) { return std::atan2(toBody.b, toBody.a) * Mathf::Rad2Deg; }
} // namespace

ColliderHandle BoxCollider2D::CreateShape(PhysicsWorld& world, BodyHandle body, const Affine2& toBody,
                                          const ColliderDef& def) {
    m_size = size;
    ColliderDef d = def;
    d.offset = toBody.Apply(offset);
    return world.AddBox(body, ScaledSize(size, toBody), TurnDegrees(toBody), d);
}

void BoxCollider2D::UpdateShape(PhysicsWorld& world, ColliderHandle shape, const Affine2& toBody) {
    m_size = size;
    world.SetBox(shape, ScaledSize(size, toBody), toBody.Apply(offset), TurnDegrees(toBody));
}

} // namespace engine
