#pragma once
#include <span>
#include <vector>

#include "engine/physics/collider2d.hpp"

namespace engine {

/// Closed paths in the object's local space (world units, before scale), shifted by the
/// collider's offset. Each path is one loop without a repeated closing point; paths may nest
/// (a hole inside ground, an island inside a hole) and wind either way. Paths can be replaced at
/// any time; the physics world takes the new ones at its next step.
class PolygonCollider2D : public Collider2D {
public:
    int pathCount() const { return int(m_offsets.size()) - 1; }
    /// Adds empty paths or drops the last ones.
    void SetPathCount(int count);
    std::span<const Vector2> GetPath(int index) const;
    void SetPath(int index, std::span<const Vector2> points);
    /// Replaces every path: path i is points[offsets[i], offsets[i + 1]). Reuses its storage, so
    /// paths of a similar size replace each other without allocating.
    void SetPaths(std::span<const Vector2> points, std::span<const int> offsets);
    std::span<const Vector2> points() const { return m_points; }
    std::span<const int> offsets() const { return m_offsets; }

protected:
    ColliderHandle CreateShape(PhysicsWorld& world, BodyHandle body, const Affine2& toBody,
                               const ColliderDef& def) override;
    void UpdateShape(PhysicsWorld& world, ColliderHandle shape, const Affine2& toBody) override;
    bool ShapeChanged() const override { return false; }

private:
    void Push(PhysicsWorld& world, ColliderHandle shape, const Affine2& toBody);

    std::vector<Vector2> m_points;
    std::vector<int> m_offsets{0};
    std::vector<Vector2> m_mapped; // points in the body's frame, when that differs from local
};

} // namespace engine
