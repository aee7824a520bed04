// The mesh the ground is drawn with. The marching-squares list gives every solid square two
// triangles, which a big region draws by the hundred thousand each frame; here solid squares
// become rectangles and straight runs of half-solid squares become single quads, covering exactly
// the same area. Everything else keeps its marching-squares triangles. Squares are found from the
// grid's solid bits, so the solid and empty ones cost a few word operations per column.
#include <algorithm>
#include <bit>
#include <utility>
#include <vector>

#include "drag_mode/terrain/marching_squares.hpp"
#include "drag_mode/terrain/square_columns.hpp"
#include "drag_mode/terrain/terrain_mesher.hpp"

namespace game {

namespace {
using namespace marching_squares;
constexpr int kTopHalf = 12, kBottomHalf = 3, kLeftHalf = 9, kRightHalf = 6;

// The mesh being written: vertices and indices through plain pointers into buffers sized ahead.
struct MeshWriter {
    engine::Vector3* vertices;
    int* indices;
    int vertexCount = 0;
    size_t indexCount = 0;

    int Point(engine::Vector3 p) {
        vertices[vertexCount] = p;
        return vertexCount++;
    }
    // Two triangles fanned from a, with the marching squares' winding when a-b-c-d is listed as
    // the fan of the configuration it replaces lists its points.
    void Quad(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c, engine::Vector3 d) {
        const int i = vertexCount;
        engine::Vector3* v = vertices + i;
        v[0] = a, v[1] = b, v[2] = c, v[3] = d;
        vertexCount += 4;
        int* t = indices + indexCount;
        t[0] = i, t[1] = i + 1, t[2] = i + 2, t[3] = i, t[4] = i + 2, t[5] = i + 3;
        indexCount += 6;
    }
    void Triangle(int a, int b, int c) {
        int* t = indices + indexCount;
        t[0] = a, t[1] = b, t[2] = c;
        indexCount += 3;
    }
};

// A traced square's own triangles: its corners become vertices of their own, its crossings are
// the path points already in the mesh. One body per configuration, so the points are known
// when compiled and a fan is a few loads and stores.
struct TracedPoints {
    const float* columnX;
    const float* rowY;
    const int* upPoint;
    const int* acrossPoint;
    size_t ny;

    template <PointRef P> int Get(MeshWriter& out, int x, int y) const {
        const int px = x + P.dx, py = y + P.dy;
        if constexpr (P.slot == kCorner) return out.Point({columnX[px], rowY[py], 0});
        else if constexpr (P.slot == kAbove) return upPoint[size_t(px) * ny + size_t(py)];
        else return acrossPoint[size_t(px) * ny + size_t(py)];
    }
};

template <int C, size_t... K>
void TracedFanOf(MeshWriter& out, const TracedPoints& points, int x, int y, std::index_sequence<K...>) {
    // A braced list is evaluated left to right: the corners get their vertices in the fan's order.
    const int v[] = {points.Get<kConfigurations[C].points[K]>(out, x, y)...};
    for (size_t k = 2; k < sizeof...(K); ++k) out.Triangle(v[0], v[k - 1], v[k]);
}

template <int C> void TracedFanOf(MeshWriter& out, const TracedPoints& points, int x, int y) {
    TracedFanOf<C>(out, points, x, y, std::make_index_sequence<kConfigurations[C].count>{});
}

void TracedFan(MeshWriter& out, const TracedPoints& points, int x, int y, int configuration) {
    WithMixedConfiguration(configuration, [&](auto c) { TracedFanOf<decltype(c)::value>(out, points, x, y); });
}

// Makes room for `vertices` and `indices` more, keeping what is written.
template <typename T> T* Room(std::vector<T>& buffer, size_t used, size_t more) {
    if (used + more > buffer.size()) buffer.resize(std::max(used + more, buffer.size() * 2));
    return buffer.data();
}
} // namespace

void TerrainMesher::BuildRenderMesh() {
    const SquareGrid& g = m_grid;
    const int sx = g.squareCountX(), sy = g.squareCountY(), ny = g.nodeCountY();
    m_renderVertexCount = 0;
    m_renderIndexCount = 0;
    if (sx < 1 || sy < 1) return;
    const bool traced = m_crossingsTraced;
    MeshWriter out{Room(m_renderVertices, 0, traced ? m_pathPoints.size() : 0), Room(m_renderTriangles, 0, 0)};
    if (traced) {
        for (size_t i = 0; i < m_pathPoints.size(); ++i) out.vertices[i] = {m_pathPoints[i].x, m_pathPoints[i].y, 0};
        out.vertexCount = int(m_pathPoints.size());
    }
    // The most one column adds: each of its squares a fan of six points and four triangles, a
    // quad of a vertical run and a quad of a row run it ends, and every rectangle and row run
    // still open closed as a quad.
    // The test is made for every column and nearly always passes, so only it is inlined.
    auto grow = [&](size_t squares) {
        out.vertices = Room(m_renderVertices, size_t(out.vertexCount), 16 * squares + 8);
        out.indices = Room(m_renderTriangles, out.indexCount, 28 * squares + 12);
    };
    auto room = [&](size_t squares) {
        if (size_t(out.vertexCount) + 16 * squares + 8 > m_renderVertices.size() ||
            out.indexCount + 28 * squares + 12 > m_renderTriangles.size())
            grow(squares);
    };
    const size_t words = g.m_words;
    const float* const surface = g.m_density;
    const float* const columnX = g.m_columnX.data();
    const float* const rowY = g.m_rowY.data();
    using S = SquareGrid;
    auto corner = [&](int x, int y) { return engine::Vector3{columnX[x], rowY[y], 0}; };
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
    // A square's own triangles. Without traced crossings, every point is a vertex of its own.
    const TracedPoints tracedPoints{columnX, rowY, m_upPoint.data(), m_acrossPoint.data(), size_t(ny)};
    auto fan = [&](int x, int y, int configuration) {
        if (traced) return TracedFan(out, tracedPoints, x, y, configuration);
        const PointList& list = kConfigurations[configuration];
        int v[6];
        for (int k = 0; k < list.count; ++k) {
            const PointRef p = list.points[k];
            v[k] = out.Point(g.SlotPosition(x + p.dx, y + p.dy, p.slot));
        }
        for (int k = 2; k < list.count; ++k) out.Triangle(v[0], v[k - 1], v[k]);
    };

    // Solid rectangles: runs of solid squares up each column, widened while the next column has
    // the very same run. Per row, the run of top or bottom halves open there, if any.
    const size_t maxRuns = size_t(sy) / 2 + 2;
    m_openRects.resize(maxRuns);
    m_nextRects.resize(maxRuns);
    OpenRect* openRects = m_openRects.data();
    OpenRect* nextRects = m_nextRects.data();
    size_t openCount = 0;
    m_rowRunStart.resize(size_t(sy));
    m_rowRunConfig.resize(size_t(sy));
    int* const rowRunStart = m_rowRunStart.data();
    int* const rowRunConfig = m_rowRunConfig.data();
    m_openRows.assign(words, 0);
    // All 0 between columns: each column clears what it set as it ends.
    m_rowsGoingOn.assign(words, 0);
    m_mixedSquares.resize(words);
    uint64_t* const openRows = m_openRows.data();
    uint64_t* const rowsGoingOn = m_rowsGoingOn.data();
    uint64_t* const mixedSquareBits = m_mixedSquares.data();
    auto closeRect = [&](const OpenRect& r) {
        out.Quad(corner(r.x, r.y + r.h), corner(r.x + r.w, r.y + r.h), corner(r.x + r.w, r.y), corner(r.x, r.y));
    };
    auto closeRow = [&](int y, int endX) {
        const int start = rowRunStart[y];
        if (rowRunConfig[y] == kTopHalf)
            out.Quad(corner(start, y + 1), corner(endX, y + 1), above(endX, y), above(start, y));
        else
            out.Quad(above(endX, y), corner(endX, y), corner(start, y), above(start, y));
    };
    auto closeRows = [&](const uint64_t* rows, int endX) {
        for (size_t w = 0; w < words; ++w)
            for (uint64_t bits = rows[w]; bits; bits &= bits - 1) closeRow(int(w * 64 + size_t(std::countr_zero(bits))), endX);
    };
    const uint64_t lastWordMask = (sy & 63) ? (uint64_t(1) << (sy & 63)) - 1 : ~uint64_t(0);
    const size_t squareWords = (size_t(sy) + 63) / 64;

    const uint16_t* const sameAsLeft = g.m_sameAsLeft.data();
    for (int x = 0; x < sx; ++x) {
        // A square column whose nodes repeat the column before it on both sides has the same
        // squares as the one before: its solid runs are those rectangles, its partly solid squares
        // top or bottom halves whose row runs simply go on, and it adds nothing but width.
        if (x > 0 && sameAsLeft[x] && sameAsLeft[x + 1]) {
            for (size_t i = 0; i < openCount; ++i) ++openRects[i].w;
            continue;
        }
        room(size_t(sy));
        const uint64_t* left = g.m_solid.data() + size_t(x) * words;
        const uint64_t* rightColumn = left + words;
        const uint64_t* leftAbove = g.m_solidAbove.data() + size_t(x) * words;
        const uint64_t* rightAbove = leftAbove + words;
        const square_columns::Columns column{left, rightColumn, leftAbove, rightAbove};
        size_t open = 0, nextCount = 0;
        // Square y of the column is solid when all four of its nodes are, partly solid when some
        // are. Each word's runs need the bits either side of it, so the next word is worked out
        // one ahead.
        auto fullSquares = [&](size_t w) {
            if (w >= squareWords) return uint64_t(0);
            const uint64_t inside = w + 1 == squareWords ? lastWordMask : ~uint64_t(0);
            return left[w] & rightColumn[w] & leftAbove[w] & rightAbove[w] & inside;
        };
        int runStart = 0;
        uint64_t below = 0, full = fullSquares(0);
        for (size_t w = 0; w < squareWords; ++w) {
            const uint64_t next = fullSquares(w + 1);
            // The partly solid squares, for the pass below; most words of a big region have none.
            const uint64_t inside = w + 1 == squareWords ? lastWordMask : ~uint64_t(0);
            mixedSquareBits[w] = (left[w] | rightColumn[w] | leftAbove[w] | rightAbove[w]) & ~full & inside;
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
                while (open < openCount && openRects[open].y < runStart) closeRect(openRects[open++]);
                if (open < openCount && openRects[open].y == runStart && openRects[open].h == h) {
                    OpenRect rect = openRects[open++];
                    ++rect.w;
                    nextRects[nextCount++] = rect;
                } else {
                    nextRects[nextCount++] = {x, runStart, 1, h};
                }
            }
        }
        int takenUpTo = 0;
        for (size_t w = 0; w < squareWords; ++w) {
            const uint64_t mixed = mixedSquareBits[w];
            if (!mixed) continue;
            const uint64_t l = left[w], r = rightColumn[w];
            const uint64_t lu = leftAbove[w], ru = rightAbove[w];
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
                    const bool leftHalf = c == kLeftHalf;
                    const int same = square_columns::RunFrom(
                        [&](size_t v) { return square_columns::HalfSquares(column, v, leftHalf); }, words, y, true);
                    int h = 1;
                    while (h < same && levelAlong(x, y + h)) ++h;
                    takenUpTo = y + h;
                    bits &= untaken();
                    if (c == kLeftHalf) out.Quad(corner(x, y + h), right(x, y + h), right(x, y), corner(x, y));
                    else out.Quad(right(x, y + h), corner(x + 1, y + h), corner(x + 1, y), right(x, y));
                    continue;
                }
                if ((c == kTopHalf || c == kBottomHalf) && levelAcross(x, y)) {
                    const uint64_t bit = uint64_t(1) << (y & 63);
                    uint64_t& openWord = openRows[size_t(y) >> 6];
                    if ((openWord & bit) && rowRunConfig[y] != c) {
                        closeRow(y, x);
                        openWord &= ~bit;
                    }
                    if (!(openWord & bit)) {
                        rowRunStart[y] = x;
                        rowRunConfig[y] = c;
                        openWord |= bit;
                    }
                    rowsGoingOn[size_t(y) >> 6] |= bit;
                    continue;
                }
                fan(x, y, c);
            }
        }
        while (open < openCount) closeRect(openRects[open++]);
        std::swap(openRects, nextRects);
        openCount = nextCount;
        // Row runs that this column does not carry on end at its left side; the ones it carries
        // stay open.
        for (size_t w = 0; w < words; ++w) {
            for (uint64_t bits = openRows[w] & ~rowsGoingOn[w]; bits; bits &= bits - 1)
                closeRow(int(w * 64 + size_t(std::countr_zero(bits))), x);
            openRows[w] = rowsGoingOn[w];
            rowsGoingOn[w] = 0;
        }
    }
    room(size_t(sy) + maxRuns);
    for (size_t i = 0; i < openCount; ++i) closeRect(openRects[i]);
    closeRows(openRows, sx);
    m_renderVertexCount = size_t(out.vertexCount);
    m_renderIndexCount = out.indexCount;
}

} // namespace game
