// The mesh the ground is drawn with. The marching-squares list gives every solid square two
// triangles, which a big region draws by the hundred thousand each frame; here solid squares
// become rectangles and straight runs of half-solid squares become single quads, covering exactly
// the same area. Everything else keeps its marching-squares triangles.
#include <algorithm>

#include "drag_mode/terrain/terrain_mesher.hpp"

namespace game {

namespace {
// Triangles each configuration's fan makes (points − 2).
constexpr int kTrianglesOf[16] = {0, 1, 1, 2, 1, 4, 2, 3, 1, 2, 4, 3, 2, 3, 3, 2};
constexpr int kSolid = 15;
constexpr int kTopHalf = 12, kBottomHalf = 3, kLeftHalf = 9, kRightHalf = 6;
} // namespace

int TerrainMesher::RenderVertex(engine::Vector3 p) {
    m_renderExtra.push_back(p);
    return int(m_vertexCount + m_renderExtra.size() - 1);
}

// Two triangles fanned from a, with the marching squares' winding when a-b-c-d is listed as the
// fan of the configuration it replaces lists its points.
void TerrainMesher::RenderQuad(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c, engine::Vector3 d) {
    const int ia = RenderVertex(a), ib = RenderVertex(b), ic = RenderVertex(c), id = RenderVertex(d);
    m_renderTriangles.insert(m_renderTriangles.end(), {ia, ib, ic, ia, ic, id});
}

void TerrainMesher::BuildRenderMesh() {
    const SquareGrid& g = m_grid;
    const int sx = g.squareCountX(), sy = g.squareCountY(), ny = g.nodeCountY();
    m_renderTriangles.clear();
    m_renderExtra.clear();
    if (sx < 1 || sy < 1) return;
    const float* const surface = g.m_surface.data();
    const uint8_t* const configs = g.m_config.data();
    using S = SquareGrid;
    auto corner = [&](int x, int y) { return g.SlotPosition(x, y, S::Corner); };
    auto above = [&](int x, int y) { return g.SlotPosition(x, y, S::Above); };
    auto right = [&](int x, int y) { return g.SlotPosition(x, y, S::Right); };
    // A run's edge is one straight line when every node along it crosses the iso level between
    // the same two densities: the same densities give the same crossing.
    auto density = [&](int x, int y) { return surface[size_t(x) * size_t(ny) + size_t(y)]; };
    auto levelAcross = [&](int x, int y) { // the crossing on the edge from node (x, y) up
        return density(x, y) == density(x + 1, y) && density(x, y + 1) == density(x + 1, y + 1);
    };
    auto levelAlong = [&](int x, int y) { // the crossing on the edge from node (x, y) right
        return density(x, y) == density(x, y + 1) && density(x + 1, y) == density(x + 1, y + 1);
    };

    // Solid rectangles: runs of solid squares up each column, widened while the next column has
    // the very same run. m_rowRun* hold, per row, the run of top or bottom halves open there.
    m_openRects.clear();
    m_nextRects.clear();
    m_rowRunStart.assign(size_t(sy), -1);
    m_rowRunConfig.assign(size_t(sy), 0);
    auto closeRect = [&](const OpenRect& r) {
        RenderQuad(corner(r.x, r.y + r.h), corner(r.x + r.w, r.y + r.h), corner(r.x + r.w, r.y), corner(r.x, r.y));
    };
    auto closeRow = [&](int y, int endX) {
        const int start = m_rowRunStart[size_t(y)];
        if (start < 0) return;
        if (m_rowRunConfig[size_t(y)] == kTopHalf)
            RenderQuad(corner(start, y + 1), corner(endX, y + 1), above(endX, y), above(start, y));
        else
            RenderQuad(above(endX, y), corner(endX, y), corner(start, y), above(start, y));
        m_rowRunStart[size_t(y)] = -1;
    };
    // The marching squares fan every square in this same order, x outer and y inner, so the
    // first triangle of each square is the running sum of the triangles before it.
    size_t triangle = 0;
    auto ownTriangles = [&](int n) {
        const int* t = m_triangles.data() + triangle * 3;
        m_renderTriangles.insert(m_renderTriangles.end(), t, t + n * 3);
    };

    for (int x = 0; x < sx; ++x) {
        const uint8_t* column = configs + size_t(x) * size_t(sy);
        size_t open = 0;
        m_nextRects.clear();
        for (int y = 0; y < sy;) {
            const int c = column[y];
            if (c == kSolid) {
                int h = 1;
                while (y + h < sy && column[y + h] == kSolid) ++h;
                // Rectangles of the last column below this run end here.
                while (open < m_openRects.size() && m_openRects[open].y < y) closeRect(m_openRects[open++]);
                if (open < m_openRects.size() && m_openRects[open].y == y && m_openRects[open].h == h) {
                    OpenRect r = m_openRects[open++];
                    ++r.w;
                    m_nextRects.push_back(r);
                } else {
                    m_nextRects.push_back({x, y, 1, h});
                }
                for (int k = 0; k < h; ++k) closeRow(y + k, x);
                triangle += size_t(2 * h);
                y += h;
                continue;
            }
            if ((c == kLeftHalf || c == kRightHalf) && levelAlong(x, y)) {
                int h = 1;
                while (y + h < sy && column[y + h] == c && levelAlong(x, y + h)) ++h;
                if (c == kLeftHalf) RenderQuad(corner(x, y + h), right(x, y + h), right(x, y), corner(x, y));
                else RenderQuad(right(x, y + h), corner(x + 1, y + h), corner(x + 1, y), right(x, y));
                for (int k = 0; k < h; ++k) closeRow(y + k, x);
                triangle += size_t(2 * h);
                y += h;
                continue;
            }
            if ((c == kTopHalf || c == kBottomHalf) && levelAcross(x, y)) {
                if (m_rowRunStart[size_t(y)] >= 0 && m_rowRunConfig[size_t(y)] != c) closeRow(y, x);
                if (m_rowRunStart[size_t(y)] < 0) {
                    m_rowRunStart[size_t(y)] = x;
                    m_rowRunConfig[size_t(y)] = uint8_t(c);
                }
            } else {
                closeRow(y, x);
                ownTriangles(kTrianglesOf[c]);
            }
            triangle += size_t(kTrianglesOf[c]);
            ++y;
        }
        while (open < m_openRects.size()) closeRect(m_openRects[open++]);
        std::swap(m_openRects, m_nextRects);
    }
    for (const OpenRect& r : m_openRects) closeRect(r);
    for (int y = 0; y < sy; ++y) closeRow(y, sx);
}

} // namespace game
