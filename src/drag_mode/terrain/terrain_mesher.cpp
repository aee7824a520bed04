#include "drag_mode/terrain/terrain_mesher.hpp"

#include "drag_mode/terrain/marching_squares.hpp"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace game {
namespace {
using namespace marching_squares;
} // namespace

std::span<const int> TerrainMesher::outline(int i) const {
    const size_t b = size_t(m_outlineOffsets[size_t(i)]), e = size_t(m_outlineOffsets[size_t(i) + 1]);
    return outlineIndices().subspan(b, e - b);
}

std::span<const engine::Vector2> TerrainMesher::path(int i) const {
    const size_t b = size_t(m_pathOffsets[size_t(i)]), e = size_t(m_pathOffsets[size_t(i) + 1]);
    return std::span<const engine::Vector2>(m_pathPoints).subspan(b, e - b);
}

void TerrainMesher::Reserve() {
    // A grid with fewer nodes can still have more squares (a square grid after a thin one).
    const size_t nodes = size_t(m_grid.nodeCountX()) * size_t(m_grid.nodeCountY());
    const size_t squareCount = size_t(m_grid.squareCountX()) * size_t(m_grid.squareCountY());
    if (nodes <= m_reservedNodes && squareCount <= m_reservedSquares) return;
    m_reservedNodes = std::max(m_reservedNodes, nodes);
    m_reservedSquares = std::max(m_reservedSquares, squareCount);
    // Worst cases, so that no later build of this grid size ever grows a buffer: every node gives
    // at most three vertices, and each outline has at least two vertices of its own, so outline
    // edges never outnumber vertices. The surface's own buffers are sized when it is built.
    const size_t v = m_reservedNodes * 3;
    m_outlineIndices.reserve(v + v / 2 + 1);
    if (m_outlineCodeCapacity < v + v / 2 + 1) {
        m_outlineCodeCapacity = v + v / 2 + 1;
        // Left uninitialised: a build writes every code it reads.
        m_outlineCodes.reset(new uint64_t[m_outlineCodeCapacity]);
    }
    m_outlineOffsets.reserve(v / 2 + 2);
    m_pathPoints.reserve(v);
    m_pathOffsets.reserve(v / 2 + 2);
}

void TerrainMesher::ReserveSurface(bool record) const {
    const size_t v = m_reservedNodes * 3;
    if (m_vertices.size() < v) {
        m_vertices.resize(v);
        m_checked.resize(v);
        m_rowOf.resize(v);
        m_rowLength.resize(v);
        m_rowVertex.resize(v);
    }
    // At most four triangles per square.
    if (m_triangles.size() < m_reservedSquares * 12) m_triangles.resize(m_reservedSquares * 12);
    if (record && m_dictionarySize < v) {
        m_dictionaryRows.reset(new int[v * kRowStride]);
        m_dictionarySize = v;
    }
}

void TerrainMesher::GenerateMesh(const DensityMap& map, float squareSize) {
    if (MakeEmpty) {
        m_colliderEnabled = false;
        return;
    }
    m_crossingsTraced = false;
    m_colliderEnabled = true;
    m_grid.Prepare(map, squareSize);
    Reserve();
    if (m_grid.RingEmpty()) {
        // The surface waits until someone asks for it; the game never does.
        m_surfaceStale = true;
        TraceOutlines();
        m_crossingsTraced = true;
    } else {
        m_crossingsTraced = false;
        ReserveSurface(true);
        Triangulate(true);
        m_surfaceStale = false;
        m_outlineIndicesStale = false;
        CalculateMeshOutlines();
        PathsFromOutlines();
    }
    m_builtWallHeight = wallHeight;
    m_wallsStale = true;
    BuildRenderMesh();
    // From here on the views read the kept copy; the caller's map may change.
    m_grid.m_density = m_grid.m_surface.data();
}

void TerrainMesher::BuildSurface() const {
    ReserveSurface(false);
    Triangulate(false);
    // Traced outline vertices are checked, as the outline search would have left them.
    for (const int v : outlineIndices()) m_checked[size_t(v)] = 1;
    m_surfaceStale = false;
}

void TerrainMesher::Triangulate(bool record) const {
    m_grid.BuildConfigurations();
    m_recording = record;
    const int sx = m_grid.squareCountX(), sy = m_grid.squareCountY(), ny = m_grid.nodeCountY();
    const float size = m_grid.m_size, halfWidth = m_grid.m_halfWidth;
    engine::Vector3* const vertices = m_vertices.data();
    uint16_t* const checked = m_checked.data();
    int* const triangles = m_triangles.data();
    for (size_t r = 0; r < m_rowCount; ++r) m_rowOf[size_t(m_rowVertex[r])] = 0;
    m_rowCount = 0;

    // A column of squares only ever touches the points of its two node columns, so the vertex
    // of each point is kept in small per-column tables (-1: not numbered yet): corners and the
    // points on vertical edges of the left and right node columns, and the points on the
    // horizontal edges between them. The right tables become the left ones of the next column.
    Columns columns;
    columns.leftCorner = m_grid.m_columns.data();
    columns.rightCorner = columns.leftCorner + ny;
    columns.leftAbove = columns.rightCorner + ny;
    columns.rightAbove = columns.leftAbove + ny;
    columns.across = columns.rightAbove + ny;
    std::fill(columns.leftCorner, columns.leftCorner + size_t(ny) * 5, -1);
    // Kept in locals for the loop below; the shared counts are only used around mixed squares.
    int vertexCount = 0;
    size_t indexCount = 0;
    Counts counts;

    // A corner of a fully solid square: numbered if new, and checked, since it cannot lie on an
    // outline.
    auto solidCorner = [&](int& entry, float px, float py) {
        if (entry < 0) {
            entry = vertexCount;
            vertices[vertexCount++] = {px, py, 0};
        }
        checked[entry] = 1;
        return entry;
    };

    const float* const rowY = m_grid.m_rowY.data();
    for (int x = 0; x < sx; ++x) {
        const uint8_t* config = m_grid.m_config.data() + size_t(x) * size_t(sy);
        int* const leftCorner = columns.leftCorner;
        int* const rightCorner = columns.rightCorner;
        const float left = -halfWidth + float(x) * size + size / 2;
        const float right = -halfWidth + float(x + 1) * size + size / 2;
        // Within a run of solid squares up the column, a square's bottom corners are the top
        // corners of the one below, so only its top corners need looking at.
        bool belowSolid = false;
        int belowTopLeft = -1, belowTopRight = -1;
        for (int y = 0; y < sy; ++y) {
            const int c = config[y];
            if (c == kSolid) {
                const float top = rowY[y + 1];
                const int vtl = solidCorner(leftCorner[y + 1], left, top);
                const int vtr = solidCorner(rightCorner[y + 1], right, top);
                int vbr = belowTopRight, vbl = belowTopLeft;
                if (!belowSolid) {
                    const float bottom = rowY[y];
                    vbr = solidCorner(rightCorner[y], right, bottom);
                    vbl = solidCorner(leftCorner[y], left, bottom);
                }
                int* t = triangles + indexCount;
                t[0] = vtl, t[1] = vtr, t[2] = vbr, t[3] = vtl, t[4] = vbr, t[5] = vbl;
                indexCount += 6;
                belowSolid = true;
                belowTopLeft = vtl;
                belowTopRight = vtr;
                continue;
            }
            belowSolid = false;
            if (c == 0) continue;
            counts.vertices = vertexCount;
            counts.indices = indexCount;
            MixedSquare(x, y, c, columns, counts);
            vertexCount = counts.vertices;
            indexCount = counts.indices;
        }
        std::swap(columns.leftCorner, columns.rightCorner);
        std::swap(columns.leftAbove, columns.rightAbove);
        std::fill(columns.rightCorner, columns.rightCorner + ny, -1);
        std::fill(columns.rightAbove, columns.rightAbove + ny, -1);
        std::fill(columns.across, columns.across + ny, -1);
    }
    m_vertexCount = size_t(vertexCount);
    m_indexCount = indexCount;
}

void TerrainMesher::Record(int vertex, int a, int b, int c) const {
    int& row = m_rowOf[size_t(vertex)];
    if (row == 0) {
        m_rowVertex[m_rowCount] = vertex;
        m_rowLength[m_rowCount] = 0;
        row = int(++m_rowCount);
    }
    uint16_t& length = m_rowLength[size_t(row - 1)];
    if (length == kMaxTrianglesPerVertex) return; // cannot happen; never write past the row
    int* entry = m_dictionaryRows.get() + size_t(row - 1) * kRowStride + size_t(length++) * 3;
    entry[0] = a, entry[1] = b, entry[2] = c;
}

// One instance per configuration, so that which table each point lives in and how the polygon
// fans are fixed at compile time; only whether a point is new is decided at run time.
template <int Configuration>
void TerrainMesher::MixedSquareOf(int x, int y, const Columns& columns, Counts& counts) const {
    constexpr PointList list = kConfigurations[Configuration];
    int v[6];
    [&]<size_t... K>(std::index_sequence<K...>) {
        (
            [&] {
                constexpr PointRef p = list.points[K];
                const int py = y + p.dy;
                int* table;
                if constexpr (p.slot == kCorner) table = p.dx ? columns.rightCorner : columns.leftCorner;
                else if constexpr (p.slot == kAbove) table = p.dx ? columns.rightAbove : columns.leftAbove;
                else table = columns.across;
                int& entry = table[py];
                if (entry < 0) {
                    entry = counts.vertices++;
                    m_vertices[size_t(entry)] = m_grid.SlotPosition(x + p.dx, py, p.slot);
                    m_checked[size_t(entry)] = 0;
                }
                v[K] = entry;
            }(),
            ...);
    }(std::make_index_sequence<list.count>{});
    // Only triangles of partly solid squares are recorded. A fully solid square's four vertices
    // are all checked before outlines are traced, and the tracer only ever looks up the triangles
    // of unchecked vertices, so those triangles could never be asked for.
    int* t = m_triangles.data() + counts.indices;
    for (int k = 2; k < list.count; ++k) {
        const int a = v[0], b = v[k - 1], c = v[k];
        if (m_recording) {
            Record(a, a, b, c);
            Record(b, a, b, c);
            Record(c, a, b, c);
        }
        *t++ = a;
        *t++ = b;
        *t++ = c;
    }
    counts.indices += size_t(list.count - 2) * 3;
}

// Out of line: partly solid squares are few, and keeping their work out of the solid loop leaves
// that loop its registers.
[[gnu::noinline]] void TerrainMesher::MixedSquare(int x, int y, int configuration, const Columns& columns,
                                                  Counts& counts) const {
    WithMixedConfiguration(configuration,
                           [&](auto c) { MixedSquareOf<decltype(c)::value>(x, y, columns, counts); });
}

const int* TerrainMesher::TrianglesOf(int vertex, const int*& end) const {
    const int row = m_rowOf[size_t(vertex)];
    if (row == 0) {
        end = nullptr;
        return nullptr;
    }
    const int* begin = m_dictionaryRows.get() + size_t(row - 1) * kRowStride;
    end = begin + size_t(m_rowLength[size_t(row - 1)]) * 3;
    return begin;
}

bool TerrainMesher::IsOutlineEdge(int vertexA, int vertexB) const {
    const int* end;
    const int* tri = TrianglesOf(vertexA, end);
    int shared = 0;
    for (; tri != end; tri += 3)
        if (tri[0] == vertexB || tri[1] == vertexB || tri[2] == vertexB)
            if (++shared > 1) return false;
    return shared == 1;
}

int TerrainMesher::GetConnectedOutlineVertex(int vertexIndex) const {
    const int* end;
    const int* tri = TrianglesOf(vertexIndex, end);
    for (; tri != end; tri += 3)
        for (int j = 0; j < 3; ++j) {
            const int w = tri[j];
            if (w != vertexIndex && !m_checked[size_t(w)] && IsOutlineEdge(vertexIndex, w)) return w;
        }
    return -1;
}

void TerrainMesher::CalculateMeshOutlines() {
    m_outlineIndices.clear();
    m_outlineOffsets.clear();
    m_outlineOffsets.push_back(0);
    const int vertexCount = int(m_vertexCount);
    const uint16_t* const checked = m_checked.data();
    for (int v = 0; v < vertexCount; ++v) {
        // Most vertices are checked corners of solid squares: skip them four at a time.
        while (v + 4 <= vertexCount && checked[v] && checked[v + 1] && checked[v + 2] && checked[v + 3]) v += 4;
        if (v >= vertexCount) break;
        if (checked[v]) continue;
        int next = GetConnectedOutlineVertex(v);
        if (next < 0) continue;
        m_checked[size_t(v)] = 1;
        m_outlineIndices.push_back(v);
        while (next >= 0) {
            m_outlineIndices.push_back(next);
            m_checked[size_t(next)] = 1;
            next = GetConnectedOutlineVertex(next);
        }
        m_outlineIndices.push_back(v);
        m_outlineOffsets.push_back(int(m_outlineIndices.size()));
    }
}

void TerrainMesher::PathsFromOutlines() {
    const size_t outlines = size_t(outlineCount());
    m_pathPoints.resize(m_outlineIndices.size() - outlines);
    m_pathOffsets.resize(outlines + 1);
    engine::Vector2* path = m_pathPoints.data();
    m_pathOffsets[0] = 0;
    for (size_t o = 0; o < outlines; ++o) {
        const std::span<const int> line = outline(int(o));
        // The outline's closing repeat never becomes a path point, so the path is closed
        // without a duplicate.
        for (size_t i = 0; i + 1 < line.size(); ++i) {
            const engine::Vector3 p = m_vertices[size_t(line[i])];
            *path++ = {p.x, p.y};
        }
        m_pathOffsets[o + 1] = int(path - m_pathPoints.data());
    }
}

void TerrainMesher::CreateWallMesh() const {
    const size_t edges = m_pathPoints.size();
    // Sized exactly, then written through pointers; within the reserved capacity.
    m_wallVertices.resize(edges * 4);
    m_wallTriangles.resize(edges * 6);
    engine::Vector3* wall = m_wallVertices.data();
    int* wallTriangles = m_wallTriangles.data();
    const engine::Vector2* points = m_pathPoints.data();
    const float depth = m_builtWallHeight;
    int k = 0;
    for (size_t o = 0; o + 1 < m_pathOffsets.size(); ++o) {
        const size_t begin = size_t(m_pathOffsets[o]), end = size_t(m_pathOffsets[o + 1]);
        for (size_t i = begin; i < end; ++i) {
            const engine::Vector2 p = points[i], q = points[i + 1 < end ? i + 1 : begin];
            wall[0] = {p.x, p.y, 0};
            wall[1] = {q.x, q.y, 0};
            wall[2] = {p.x, p.y, depth};
            wall[3] = {q.x, q.y, depth};
            wall += 4;
            wallTriangles[0] = k, wallTriangles[1] = k + 2, wallTriangles[2] = k + 3;
            wallTriangles[3] = k + 3, wallTriangles[4] = k + 1, wallTriangles[5] = k;
            wallTriangles += 6;
            k += 4;
        }
    }
    m_wallsStale = false;
}

} // namespace game
