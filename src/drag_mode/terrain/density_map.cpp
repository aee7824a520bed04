/*
 * Cuts holes into a grid of ground densities. Both cuts take the same path: NodeRange turns the
 * shape's bounding box into clamped index ranges, one per axis, then an exact test on each node in
 * them decides what is written. Node positions come from the origin and spacing, so both must be
 * set before cutting.
 */
#include "drag_mode/terrain/density_map.hpp"

#include <algorithm>
#include <cmath>

namespace game {

DensityMap::DensityMap(int width, int height, float spacing) : m_spacing(spacing) { Resize(width, height); }

void DensityMap::Resize(int width, int height) {
    m_width = std::max(width, 0);
    m_height = std::max(height, 0);
    // Overwrites kept elements too: a new height shifts the index of each node, so old densities
    // would land on the wrong ones.
    m_values.assign(size_t(m_width) * size_t(m_height), 0.0f);
}

void DensityMap::Fill(float density) { std::fill(m_values.begin(), m_values.end(), density); }

void DensityMap::FillSolidWithMargin() {
    for (int x = 0; x < m_width; ++x)
        for (int y = 0; y < m_height; ++y) {
            // With one or two nodes along an axis, every node is ring and the map stays empty.
            const bool ring = x == 0 || y == 0 || x == m_width - 1 || y == m_height - 1;
            at(x, y) = ring ? 0.0f : 1.0f;
        }
}

bool DensityMap::NodeRange(float minPos, float maxPos, float originPos, int count, int& lo, int& hi) const {
    if (count <= 0 || !(minPos <= maxPos)) return false;
    // No usable index comes from such a division, so the whole axis is handed to the caller's
    // exact test.
    if (!(m_spacing > 0) || !std::isfinite(originPos)) {
        lo = 0;
        hi = count - 1;
        return true;
    }
    // One node of slack on each side: the exact test per node decides, the range only skips
    // nodes that cannot pass it.
    const double first = std::ceil((double(minPos) - originPos) / m_spacing) - 1;
    // With origin 0 and spacing 0.5, positions 1 to 2 give first = 1 and last = 5, around the
    // exact nodes 2 to 4.
    const double last = std::floor((double(maxPos) - originPos) / m_spacing) + 1;
    // Checked and clamped as doubles, since a far-off bound may not fit an int.
    if (last < 0 || first > count - 1) return false;
    lo = int(std::max(first, 0.0));
    hi = int(std::min(last, double(count - 1)));
    return lo <= hi;
}

bool DensityMap::CutCircle(engine::Vector2 centre, float radius) {
    // A cut of zero or negative radius removes nothing; it would also divide by zero below.
    if (!(radius > 0) || !std::isfinite(centre.x) || !std::isfinite(centre.y)) return false;
    int x0, x1, y0, y1;
    if (!NodeRange(centre.x - radius, centre.x + radius, m_origin.x, m_width, x0, x1)) return false;
    if (!NodeRange(centre.y - radius, centre.y + radius, m_origin.y, m_height, y0, y1)) return false;
    bool changed = false;
    for (int x = x0; x <= x1; ++x) {
        float* column = m_values.data() + size_t(x) * size_t(m_height);
        for (int y = y0; y <= y1; ++y) {
            const float d = engine::Vector2::Distance(centre, NodePosition(x, y));
            if (d < radius) {
                // For radius 2, a node at distance 1 drops to 0.5 and turns empty, while one at
                // 1.6 gets 0.8 and stays solid.
                const float t = d / radius;
                if (t < column[y]) {
                    column[y] = t;
                    changed = true;
                }
            }
        }
    }
    return changed;
}

bool DensityMap::RectangleContains(engine::Vector2 a, engine::Vector2 b, engine::Vector2 c, engine::Vector2 d,
                                   engine::Vector2 p) {
    // Inside a convex quadrilateral, p lies on the same side of all four edges; accepting either
    // side keeps mirrored stamps (negative scale, reversed winding) working.
    const engine::Vector2 corners[4] = {a, b, c, d};
    bool anyPositive = false, anyNegative = false;
    for (int i = 0; i < 4; ++i) {
        const engine::Vector2 u = corners[i], v = corners[(i + 1) % 4];
        const float cross = (v.x - u.x) * (p.y - u.y) - (v.y - u.y) * (p.x - u.x);
        if (cross > 0) anyPositive = true;
        if (cross < 0) anyNegative = true;
        // NaN sets neither flag and would otherwise pass as inside.
        if (!(cross == cross)) return false;
    }
    return !(anyPositive && anyNegative);
}

bool DensityMap::CutRectangle(engine::Vector2 a, engine::Vector2 b, engine::Vector2 c, engine::Vector2 d) {
    const float minX = std::min({a.x, b.x, c.x, d.x}), maxX = std::max({a.x, b.x, c.x, d.x});
    const float minY = std::min({a.y, b.y, c.y, d.y}), maxY = std::max({a.y, b.y, c.y, d.y});
    int x0, x1, y0, y1;
    if (!NodeRange(minX, maxX, m_origin.x, m_width, x0, x1)) return false;
    if (!NodeRange(minY, maxY, m_origin.y, m_height, y0, y1)) return false;
    bool changed = false;
    for (int x = x0; x <= x1; ++x)
        for (int y = y0; y <= y1; ++y)
            if (at(x, y) != 0.0f && RectangleContains(a, b, c, d, NodePosition(x, y))) {
                // Nodes already at 0 are skipped, so repeating a cut reports no change.
                at(x, y) = 0.0f;
                changed = true;
            }
    return changed;
}

} // namespace game
