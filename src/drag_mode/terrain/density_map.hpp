#pragma once
#include <span>
#include <vector>

#include "engine/core/math.hpp"

namespace game {

/// Node densities of one ground region: 1 is solid ground, 0 is empty, a node is solid from the
/// iso level 0.7 up. Node (x, y) sits at origin + (x, y) * spacing (world units, y up).
/// Densities are stored x-major: the nodes of one column are contiguous.
class DensityMap {
public:
    DensityMap() = default;
    DensityMap(int width, int height, float spacing);

    /// Resizes to width x height nodes (negative sizes count as 0); every density becomes 0.
    void Resize(int width, int height);
    int width() const { return m_width; }
    int height() const { return m_height; }
    /// Distance between neighbouring nodes, world units.
    float spacing() const { return m_spacing; }
    void SetSpacing(float spacing) { m_spacing = spacing; }
    /// World position of node (0, 0).
    engine::Vector2 origin() const { return m_origin; }
    void SetOrigin(engine::Vector2 origin) { m_origin = origin; }
    engine::Vector2 NodePosition(int x, int y) const {
        return {m_origin.x + float(x) * m_spacing, m_origin.y + float(y) * m_spacing};
    }

    float at(int x, int y) const { return m_values[size_t(x) * size_t(m_height) + size_t(y)]; }
    float& at(int x, int y) { return m_values[size_t(x) * size_t(m_height) + size_t(y)]; }
    std::span<const float> values() const { return m_values; }
    bool operator==(const DensityMap& o) const = default;

    void Fill(float density);
    /// A fresh region: 0 on the outermost ring of nodes, 1 everywhere inside.
    void FillSolidWithMargin();

    /// Lowers every node closer than `radius` to `centre` to (distance / radius) where that is
    /// below its density, so a cut only ever removes ground. Returns whether any density changed.
    bool CutCircle(engine::Vector2 centre, float radius);
    /// Empties every node inside the quadrilateral a-b-c-d (left-top, right-top, right-bottom,
    /// left-bottom; either winding), edges included. Returns whether any density changed.
    bool CutRectangle(engine::Vector2 a, engine::Vector2 b, engine::Vector2 c, engine::Vector2 d);
    /// Whether p lies inside or on the convex quadrilateral a-b-c-d.
    static bool RectangleContains(engine::Vector2 a, engine::Vector2 b, engine::Vector2 c, engine::Vector2 d,
                                  engine::Vector2 p);

private:
    // Index range [lo, hi] of nodes whose coordinate along one axis lies within [minPos, maxPos].
    bool NodeRange(float minPos, float maxPos, float originPos, int count, int& lo, int& hi) const;

    int m_width = 0, m_height = 0;
    float m_spacing = 1;
    engine::Vector2 m_origin{};
    std::vector<float> m_values;
};

} // namespace game
