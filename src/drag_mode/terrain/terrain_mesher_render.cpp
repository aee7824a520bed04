// The mesh the ground is drawn with. The marching-squares list gives every solid square two
// triangles, which a big region draws by the hundred thousand each frame; here solid squares
// become rectangles and straight runs of half-solid squares become single quads, covering exactly
// the same area. Everything else keeps its marching-squares triangles. Squares are found from the
// grid's solid bits, so the solid and empty ones cost a few word operations per column.
#include <bit>

#include "drag_mode/terrain/marching_squares.hpp"
#include "drag_mode/terrain/terrain_mesher.hpp"

namespace game {

namespace {
using namespace marching_squares;
constexpr int kTopHalf = 12, kBottomHalf = 3, kLeftHalf = 9, kRightHalf = 6;

// Bit y of the result is bit y + 1 of the column.
uint64_t ShiftedDown(const uint64_t* column, size_t w, size_t words) {
    return (column[w] >> 1) | (w + 1 < words ? column[w + 1] << 63 : 0);
}
// Squares of one column, as bits, that are a left half (both left nodes solid, both right ones
// not) or a right half.
uint64_t HalfSquares(const uint64_t* left, size_t words, size_t w, bool leftHalf) {
    const uint64_t* right = left + words;
    const uint64_t l = left[w], r = right[w], lu = ShiftedDown(left, w, words), ru = ShiftedDown(right, w, words);
    return leftHalf ? l & lu & ~r & ~ru : r & ru & ~l & ~lu;
}

// How many such squares follow one another up the column from square row y, y included.
int HalfRun(const uint64_t* left, size_t words, int y, bool leftHalf) {
    size_t w = size_t(y) >> 6;
    const int b = y & 63;
    const int n = std::countr_one(HalfSquares(left, words, w, leftHalf) >> b);
    if (n < 64 - b) return n;
    int total = n;
    while (++w < words) {
        const int more = std::countr_one(HalfSquares(left, words, w, leftHalf));
        total += more;
        if (more < 64) break;
    }
    return total;
}
} // namespace

int TerrainMesher::RenderPoint(engine::Vector3 p) {
    m_renderVertices.push_back(p);
    return int(m_renderVertices.size() - 1);
}

// Two triangles fanned from a, with the marching squares' winding when a-b-c-d is listed as the
// fan of the configuration it replaces lists its points.
void TerrainMesher::RenderQuad(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c, engine::Vector3 d) {
    const int ia = RenderPoint(a), ib = RenderPoint(b), ic = RenderPoint(c), id = RenderPoint(d);
    for (const int i : {ia, ib, ic, ia, ic, id}) m_renderTriangles.push_back(i);
}

int TerrainMesher::RenderSlot(int x, int y, int slot) {
    // Traced crossings are already vertices: the path points the mesh starts with.
    if (m_crossingsTraced && slot != SquareGrid::Corner) {
        const size_t node = size_t(x) * size_t(m_grid.nodeCountY()) + size_t(y);
        return slot == SquareGrid::Above ? m_upPoint[node] : m_acrossPoint[node];
    }
    return RenderPoint(m_grid.SlotPosition(x, y, slot));
}

// The square's own marching-squares triangles.
void TerrainMesher::RenderFan(int x, int y, int configuration) {
    const PointList& list = kConfigurations[configuration];
    int v[6];
    for (int k = 0; k < list.count; ++k) {
        const PointRef p = list.points[k];
        v[k] = RenderSlot(x + p.dx, y + p.dy, p.slot);
    }
    for (int k = 2; k < list.count; ++k) {
        m_renderTriangles.push_back(v[0]);
        m_renderTriangles.push_back(v[k - 1]);
        m_renderTriangles.push_back(v[k]);
    }
}

void TerrainMesher::BuildRenderMesh() {
    const SquareGrid& g = m_grid;
    const int sx = g.squareCountX(), sy = g.squareCountY(), ny = g.nodeCountY();
    m_renderTriangles.clear();
    m_renderVertices.clear();
    if (sx < 1 || sy < 1) return;
    if (m_crossingsTraced) {
        m_renderVertices.resize(m_pathPoints.size());
        for (size_t i = 0; i < m_pathPoints.size(); ++i) m_renderVertices[i] = {m_pathPoints[i].x, m_pathPoints[i].y, 0};
    }
    const size_t words = g.m_words;
    const float* const surface = g.m_density;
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
    // the very same run. Per row, the run of top or bottom halves open there, if any.
    m_openRects.clear();
    m_nextRects.clear();
    m_rowRunStart.resize(size_t(sy));
    m_rowRunConfig.resize(size_t(sy));
    m_openRows.assign(words, 0);
    m_rowsGoingOn.resize(words);
    m_fullSquares.resize(words);
    auto closeRect = [&](const OpenRect& r) {
        RenderQuad(corner(r.x, r.y + r.h), corner(r.x + r.w, r.y + r.h), corner(r.x + r.w, r.y), corner(r.x, r.y));
    };
    auto closeRow = [&](int y, int endX) {
        const int start = m_rowRunStart[size_t(y)];
        if (m_rowRunConfig[size_t(y)] == kTopHalf)
            RenderQuad(corner(start, y + 1), corner(endX, y + 1), above(endX, y), above(start, y));
        else
            RenderQuad(above(endX, y), corner(endX, y), corner(start, y), above(start, y));
    };
    auto closeRows = [&](const uint64_t* rows, int endX) {
        for (size_t w = 0; w < words; ++w)
            for (uint64_t bits = rows[w]; bits; bits &= bits - 1) closeRow(int(w * 64 + size_t(std::countr_zero(bits))), endX);
    };
    const uint64_t lastWordMask = (sy & 63) ? (uint64_t(1) << (sy & 63)) - 1 : ~uint64_t(0);
    const size_t squareWords = (size_t(sy) + 63) / 64;

    for (int x = 0; x < sx; ++x) {
        const uint64_t* left = g.m_solid.data() + size_t(x) * words;
        const uint64_t* rightColumn = left + words;
        size_t open = 0;
        m_nextRects.clear();
        std::fill(m_rowsGoingOn.begin(), m_rowsGoingOn.end(), 0);
        // Square y of the column is solid when all four of its nodes are, partly solid when some
        // are. Each word's runs need the bits either side of it, so the next word is worked out
        // one ahead.
        auto fullSquares = [&](size_t w) {
            if (w >= squareWords) return uint64_t(0);
            const uint64_t inside = w + 1 == squareWords ? lastWordMask : ~uint64_t(0);
            return left[w] & rightColumn[w] & ShiftedDown(left, w, words) & ShiftedDown(rightColumn, w, words) & inside;
        };
        int runStart = 0;
        uint64_t below = 0, full = fullSquares(0);
        for (size_t w = 0; w < squareWords; ++w) {
            const uint64_t next = fullSquares(w + 1);
            m_fullSquares[w] = full;
            const uint64_t starts = full & ~((full << 1) | (below >> 63)), ends = full & ~((full >> 1) | (next << 63));
            below = full;
            full = next;
            for (uint64_t bits = starts | ends; bits; bits &= bits - 1) {
                const int b = std::countr_zero(bits);
                const int y = int(w * 64) + b;
                if ((starts >> b) & 1) runStart = y;
                if (!((ends >> b) & 1)) continue;
                const int h = y + 1 - runStart;
                // Rectangles of the last column below this run end here.
                while (open < m_openRects.size() && m_openRects[open].y < runStart) closeRect(m_openRects[open++]);
                if (open < m_openRects.size() && m_openRects[open].y == runStart && m_openRects[open].h == h) {
                    OpenRect rect = m_openRects[open++];
                    ++rect.w;
                    m_nextRects.push_back(rect);
                } else {
                    m_nextRects.push_back({x, runStart, 1, h});
                }
            }
        }
        int takenUpTo = 0;
        for (size_t w = 0; w < squareWords; ++w) {
            const uint64_t l = left[w], r = rightColumn[w];
            const uint64_t lu = ShiftedDown(left, w, words), ru = ShiftedDown(rightColumn, w, words);
            const uint64_t inside = w + 1 == squareWords ? lastWordMask : ~uint64_t(0);
            const uint64_t mixed = (l | r | lu | ru) & ~m_fullSquares[w] & inside;
            // Squares a vertical run below has taken already are dropped from the word.
            auto untaken = [&] {
                const int first = int(w * 64);
                if (takenUpTo <= first) return ~uint64_t(0);
                return takenUpTo >= first + 64 ? uint64_t(0) : ~uint64_t(0) << (takenUpTo - first);
            };
            uint64_t bits = mixed & untaken();
            while (bits) {
                const int b = std::countr_zero(bits), y = int(w * 64) + b;
                bits &= bits - 1;
                const int c = int(((lu >> b) & 1) << 3 | ((ru >> b) & 1) << 2 | ((r >> b) & 1) << 1 | ((l >> b) & 1));
                if ((c == kLeftHalf || c == kRightHalf) && levelAlong(x, y)) {
                    // The squares of the same configuration above, from the bits; then as far
                    // as the edge stays level.
                    const int same = HalfRun(left, words, y, c == kLeftHalf);
                    int h = 1;
                    while (h < same && levelAlong(x, y + h)) ++h;
                    takenUpTo = y + h;
                    bits &= untaken();
                    if (c == kLeftHalf) RenderQuad(corner(x, y + h), right(x, y + h), right(x, y), corner(x, y));
                    else RenderQuad(right(x, y + h), corner(x + 1, y + h), corner(x + 1, y), right(x, y));
                    continue;
                }
                if ((c == kTopHalf || c == kBottomHalf) && levelAcross(x, y)) {
                    const uint64_t bit = uint64_t(1) << (y & 63);
                    uint64_t& openWord = m_openRows[size_t(y) >> 6];
                    if ((openWord & bit) && m_rowRunConfig[size_t(y)] != c) {
                        closeRow(y, x);
                        openWord &= ~bit;
                    }
                    if (!(openWord & bit)) {
                        m_rowRunStart[size_t(y)] = x;
                        m_rowRunConfig[size_t(y)] = uint8_t(c);
                        openWord |= bit;
                    }
                    m_rowsGoingOn[size_t(y) >> 6] |= bit;
                    continue;
                }
                RenderFan(x, y, c);
            }
        }
        while (open < m_openRects.size()) closeRect(m_openRects[open++]);
        std::swap(m_openRects, m_nextRects);
        // Row runs that this column does not carry on end at its left side.
        for (size_t w = 0; w < words; ++w) {
            const uint64_t ending = m_openRows[w] & ~m_rowsGoingOn[w];
            m_openRows[w] = ending;
        }
        closeRows(m_openRows.data(), x);
        std::swap(m_openRows, m_rowsGoingOn);
    }
    for (const OpenRect& r : m_openRects) closeRect(r);
    closeRows(m_openRows.data(), sx);
}

} // namespace game
