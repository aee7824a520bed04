/*
 * Keeps a polygon's paths on the component as one flat point list with offsets, and hands them to
 * the physics world as a whole. The editing methods change only these lists and call
 * MarkShapeDirty; the world gets the points when CreateShape or UpdateShape runs, both through
 * Push. The offsets start with 0 and have one entry more than there are paths, which the methods
 * here depend on.
 */
#include "engine/physics/polygon_collider2d.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/physics/physics_world.hpp"

namespace engine {

void PolygonCollider2D::SetPathCount(int count) {
    count = std::max(count, 0);
    if (count < pathCount()) {
        m_offsets.resize(size_t(count) + 1);
        m_points.resize(size_t(m_offsets.back()));
    } else {
        // Repeating the last offset makes the new paths empty.
        m_offsets.resize(size_t(count) + 1, m_offsets.back());
    }
    MarkShapeDirty();
}

std::span<const Vector2> PolygonCollider2D::GetPath(int index) const {
    if (index < 0 || index >= pathCount()) return {};
    const size_t b = size_t(m_offsets[size_t(index)]), e = size_t(m_offsets[size_t(index) + 1]);
    return std::span<const Vector2>(m_points).subspan(b, e - b);
}

void PolygonCollider2D::SetPath(int index, std::span<const Vector2> points) {
    if (index < 0) return;
    if (index >= pathCount()) SetPathCount(index + 1);
    const size_t b = size_t(m_offsets[size_t(index)]), e = size_t(m_offsets[size_t(index) + 1]);
    const int grow = int(points.size()) - int(e - b);
    m_points.erase(m_points.begin() + ptrdiff_t(b), m_points.begin() + ptrdiff_t(e));
    m_points.insert(m_points.begin() + ptrdiff_t(b), points.begin(), points.end());
    // Only bounds after the replaced path move: with {0, 3, 7}, giving path 0 five points makes
    // them {0, 5, 9}.
    for (size_t i = size_t(index) + 1; i < m_offsets.size(); ++i) m_offsets[i] += grow;
    MarkShapeDirty();
}

void PolygonCollider2D::SetPaths(std::span<const Vector2> points, std::span<const int> offsets) {
    m_points.clear();
    // Clearing keeps the capacity of both vectors, and the leading 0 must go back in or pathCount
    // would be off by one.
    m_offsets.clear();
    m_offsets.push_back(0);
    for (size_t i = 0; i + 1 < offsets.size(); ++i) {
        const int b = offsets[i], e = offsets[i + 1];
        if (b < 0 || e < b || size_t(e) > points.size()) {
            Log::Error("PolygonCollider2D: path offsets that do not fit the points; later paths dropped");
            break;
        }
        m_points.insert(m_points.end(), points.begin() + b, points.begin() + e);
        m_offsets.push_back(int(m_points.size()));
    }
    MarkShapeDirty();
}

void PolygonCollider2D::Push(PhysicsWorld& world, ColliderHandle shape, const Affine2& toBody) {
    // An exact comparison is enough, since a near-identity merely takes the mapping route below.
    const bool identity = toBody.a == 1 && toBody.b == 0 && toBody.c == 0 && toBody.d == 1 && toBody.tx == 0 &&
                          toBody.ty == 0 && offset == Vector2{};
    if (identity) {
        world.SetPaths(shape, m_points, m_offsets);
        return;
    }
    m_mapped.resize(m_points.size());
    // The offset is added before the transform, so it is scaled and rotated along with the points.
    // The offsets list still fits because the mapping keeps count and order.
    for (size_t i = 0; i < m_points.size(); ++i) m_mapped[i] = toBody.Apply(m_points[i] + offset);
    world.SetPaths(shape, m_mapped, m_offsets);
}

ColliderHandle PolygonCollider2D::CreateShape(PhysicsWorld& world, BodyHandle body, const Affine2& toBody,
                                              const ColliderDef& def) {
    ColliderHandle shape = world.AddPolygon(body, def);
    Push(world, shape, toBody);
    return shape;
}

void PolygonCollider2D::UpdateShape(PhysicsWorld& world, ColliderHandle shape, const Affine2& toBody) {
    Push(world, shape, toBody);
}

} // namespace engine
