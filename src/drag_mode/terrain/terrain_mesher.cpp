#include "drag_mode/terrain/terrain_mesher.hpp"

#include <algorithm>

namespace game {
namespace {

// The eight points of a square: its corners and the iso crossings on its edges, each named by the
// grid node that owns it (offset from the square's bottom-left node) and which of the node's
// three points it is.
struct PointRef {
    uint8_t dx, dy, slot;
};
enum : uint8_t { kCorner = 0, kAbove = 1, kRight = 2 };
constexpr PointRef TL{0, 1, kCorner}, TR{1, 1, kCorner}, BR{1, 0, kCorner}, BL{0, 0, kCorner};
constexpr PointRef CT{0, 1, kRight}, CR{1, 0, kAbove}, CB{0, 0, kRight}, CL{0, 0, kAbove};

struct PointList {
    uint8_t count;
    PointRef points[6];
};

// Each configuration's polygon, in the order its points are numbered and fanned.
constexpr PointList kConfigurations[16] = {
    {0, {}},
    {3, {CB, BL, CL}},
    {3, {CR, BR, CB}},
    {4, {CR, BR, BL, CL}},
    {3, {CT, TR, CR}},
    {6, {CT, TR, CR, CB, BL, CL}},
    {4, {CT, TR, BR, CB}},
    {5, {CT, TR, BR, BL, CL}},
    {3, {TL, CT, CL}},
    {4, {TL, CT, CB, BL}},
    {6, {TL, CT, CR, BR, CB, CL}},
    {5, {TL, CT, CR, BR, BL}},
    {4, {TL, TR, CR, CL}},
    {5, {TL, TR, CR, CB, BL}},
    {5, {TL, TR, BR, CB, CL}},
    {4, {TL, TR, BR, BL}},
};
constexpr int kSolid = 15;

float CrossingFraction(float own, float next) {
    const float t = (TerrainMesher::isoLevel - own) / (next - own);
    // Equal densities give 0/0; such a point is never part of the mesh, any finite value will do.
    if (!(t == t)) return 0.0f;
    return engine::Mathf::Clamp01(t);
}

} // namespace

// --- SquareGrid ---------------------------------------------------------------------------------

void TerrainMesher::SquareGrid::Prepare(const DensityMap& map, float squareSize) {
    const int nx = map.width(), ny = map.height();
    if (nx != m_nx || ny != m_ny) {
        m_nx = nx;
        m_ny = ny;
        const size_t nodes = size_t(nx) * size_t(ny);
        m_surface.resize(nodes);
        m_active.resize(nodes);
        m_config.resize(size_t(squareCountX()) * size_t(squareCountY()));
        m_slotVertex.resize(nodes * 3);
    }
    m_size = squareSize;
    m_halfWidth = float(nx) * squareSize / 2;
    m_halfHeight = float(ny) * squareSize / 2;
    std::fill(m_slotVertex.begin(), m_slotVertex.end(), -1);

    const std::span<const float> values = map.values();
    std::copy(values.begin(), values.end(), m_surface.begin());
    for (size_t i = 0; i < m_surface.size(); ++i) m_active[i] = m_surface[i] >= isoLevel ? 1 : 0;

    const int sx = squareCountX(), sy = squareCountY();
    for (int x = 0; x < sx; ++x) {
        const uint8_t* left = m_active.data() + size_t(x) * size_t(ny);
        const uint8_t* right = left + ny;
        uint8_t* config = m_config.data() + size_t(x) * size_t(sy);
        for (int y = 0; y < sy; ++y)
            config[y] = uint8_t((left[y + 1] << 3) | (right[y + 1] << 2) | (right[y] << 1) | left[y]);
    }
}

engine::Vector3 TerrainMesher::SquareGrid::CornerPosition(int x, int y) const {
    return {-m_halfWidth + float(x) * m_size + m_size / 2, -m_halfHeight + float(y) * m_size + m_size / 2, 0};
}

engine::Vector3 TerrainMesher::SquareGrid::SlotPosition(int x, int y, int slot) const {
    engine::Vector3 p = CornerPosition(x, y);
    const float own = m_surface[size_t(NodeIndex(x, y))];
    if (slot == Above) {
        const float up = y + 1 < m_ny ? m_surface[size_t(NodeIndex(x, y + 1))] : 0.0f;
        p.y += CrossingFraction(own, up) * m_size;
    } else if (slot == Right) {
        const float next = x + 1 < m_nx ? m_surface[size_t(NodeIndex(x + 1, y))] : 0.0f;
        p.x += CrossingFraction(own, next) * m_size;
    }
    return p;
}

TerrainMesher::Node TerrainMesher::SquareGrid::SlotNode(int x, int y, int slot) const {
    return {SlotPosition(x, y, slot), m_slotVertex[size_t(NodeIndex(x, y)) * 3 + size_t(slot)]};
}

TerrainMesher::ControlNode TerrainMesher::SquareGrid::controlNode(int x, int y) const {
    ControlNode c;
    static_cast<Node&>(c) = SlotNode(x, y, Corner);
    c.surface = m_surface[size_t(NodeIndex(x, y))];
    c.active = c.surface >= isoLevel;
    c.above = SlotNode(x, y, Above);
    c.right = SlotNode(x, y, Right);
    return c;
}

TerrainMesher::Square TerrainMesher::SquareGrid::square(int x, int y) const {
    Square s;
    s.topLeft = controlNode(x, y + 1);
    s.topRight = controlNode(x + 1, y + 1);
    s.bottomRight = controlNode(x + 1, y);
    s.bottomLeft = controlNode(x, y);
    s.centreTop = s.topLeft.right;
    s.centreRight = s.bottomRight.above;
    s.centreBottom = s.bottomLeft.right;
    s.centreLeft = s.bottomLeft.above;
    s.configuration = configuration(x, y);
    return s;
}

// --- TerrainMesher ------------------------------------------------------------------------------

std::span<const int> TerrainMesher::outline(int i) const {
    const size_t b = size_t(m_outlineOffsets[size_t(i)]), e = size_t(m_outlineOffsets[size_t(i) + 1]);
    return std::span<const int>(m_outlineIndices).subspan(b, e - b);
}

std::span<const engine::Vector2> TerrainMesher::path(int i) const {
    const size_t b = size_t(m_pathOffsets[size_t(i)]), e = size_t(m_pathOffsets[size_t(i) + 1]);
    return std::span<const engine::Vector2>(m_pathPoints).subspan(b, e - b);
}

void TerrainMesher::Reserve() {
    const int nodes = m_grid.nodeCountX() * m_grid.nodeCountY();
    if (nodes <= m_reservedNodes) return;
    m_reservedNodes = nodes;
    // Worst cases, so that no later build of this grid size ever grows a buffer: every node gives
    // at most three vertices, every square at most four triangles, and each outline has at least
    // two vertices of its own, so outline edges never outnumber vertices.
    const size_t v = size_t(nodes) * 3;
    const size_t squares = size_t(m_grid.squareCountX()) * size_t(m_grid.squareCountY());
    m_vertices.reserve(v);
    m_checked.reserve(v);
    m_triangles.reserve(squares * 12);
    m_dictionaryTriangles.reserve(squares * 4);
    m_dictionaryStart.reserve(v + 1);
    m_dictionaryEntries.reserve(squares * 12);
    m_outlineIndices.reserve(v + v / 2 + 1);
    m_outlineOffsets.reserve(v / 2 + 2);
    m_wallVertices.reserve(v * 4);
    m_wallTriangles.reserve(v * 6);
    m_pathPoints.reserve(v);
    m_pathOffsets.reserve(v / 2 + 2);
}

void TerrainMesher::GenerateMesh(const DensityMap& map, float squareSize) {
    if (MakeEmpty) {
        m_colliderEnabled = false;
        return;
    }
    m_colliderEnabled = true;
    m_grid.Prepare(map, squareSize);
    Reserve();
    m_vertices.clear();
    m_checked.clear();
    m_triangles.clear();
    m_dictionaryTriangles.clear();
    Triangulate();
    BuildTriangleDictionary();
    CalculateMeshOutlines();
    CreateWallMesh();
}

int TerrainMesher::AssignVertex(int x, int y, int slot) {
    int& vertex = m_grid.m_slotVertex[size_t(m_grid.NodeIndex(x, y)) * 3 + size_t(slot)];
    if (vertex < 0) {
        vertex = int(m_vertices.size());
        m_vertices.push_back(m_grid.SlotPosition(x, y, slot));
        m_checked.push_back(0);
    }
    return vertex;
}

void TerrainMesher::Triangulate() {
    const int sx = m_grid.squareCountX(), sy = m_grid.squareCountY();
    for (int x = 0; x < sx; ++x) {
        const uint8_t* config = m_grid.m_config.data() + size_t(x) * size_t(sy);
        for (int y = 0; y < sy; ++y) {
            const int c = config[y];
            if (c == 0) continue;
            const PointList& list = kConfigurations[c];
            int v[6];
            for (int k = 0; k < list.count; ++k) {
                const PointRef p = list.points[k];
                v[k] = AssignVertex(x + p.dx, y + p.dy, p.slot);
            }
            for (int k = 2; k < list.count; ++k) {
                if (c != kSolid) m_dictionaryTriangles.push_back(int(m_triangles.size() / 3));
                m_triangles.push_back(v[0]);
                m_triangles.push_back(v[k - 1]);
                m_triangles.push_back(v[k]);
            }
            if (c == kSolid)
                for (int k = 0; k < 4; ++k) m_checked[size_t(v[k])] = 1;
        }
    }
}

void TerrainMesher::BuildTriangleDictionary() {
    // Only triangles of partly solid squares are indexed. A fully solid square's four vertices are
    // all checked before outlines are traced, and the tracer only ever looks up the triangles of
    // unchecked vertices, so those triangles could never be asked for.
    const size_t vertexCount = m_vertices.size();
    m_dictionaryStart.assign(vertexCount + 1, 0);
    for (int t : m_dictionaryTriangles)
        for (int j = 0; j < 3; ++j) ++m_dictionaryStart[size_t(m_triangles[size_t(t) * 3 + j]) + 1];
    for (size_t v = 1; v <= vertexCount; ++v) m_dictionaryStart[v] += m_dictionaryStart[v - 1];
    m_dictionaryEntries.resize(m_dictionaryTriangles.size() * 3);
    // Filling in triangle order keeps each vertex's triangles in recorded order; the start of each
    // group is used as its write cursor and restored afterwards.
    for (int t : m_dictionaryTriangles)
        for (int j = 0; j < 3; ++j) {
            int& cursor = m_dictionaryStart[size_t(m_triangles[size_t(t) * 3 + j])];
            m_dictionaryEntries[size_t(cursor++)] = t;
        }
    for (size_t v = vertexCount; v > 0; --v) m_dictionaryStart[v] = m_dictionaryStart[v - 1];
    m_dictionaryStart[0] = 0;
}

bool TerrainMesher::IsOutlineEdge(int vertexA, int vertexB) const {
    int shared = 0;
    for (int e = m_dictionaryStart[size_t(vertexA)]; e < m_dictionaryStart[size_t(vertexA) + 1]; ++e) {
        const int* tri = m_triangles.data() + size_t(m_dictionaryEntries[size_t(e)]) * 3;
        if (tri[0] == vertexB || tri[1] == vertexB || tri[2] == vertexB)
            if (++shared > 1) return false;
    }
    return shared == 1;
}

int TerrainMesher::GetConnectedOutlineVertex(int vertexIndex) const {
    for (int e = m_dictionaryStart[size_t(vertexIndex)]; e < m_dictionaryStart[size_t(vertexIndex) + 1]; ++e) {
        const int* tri = m_triangles.data() + size_t(m_dictionaryEntries[size_t(e)]) * 3;
        for (int j = 0; j < 3; ++j) {
            const int w = tri[j];
            if (w != vertexIndex && !m_checked[size_t(w)] && IsOutlineEdge(vertexIndex, w)) return w;
        }
    }
    return -1;
}

void TerrainMesher::CalculateMeshOutlines() {
    m_outlineIndices.clear();
    m_outlineOffsets.clear();
    m_outlineOffsets.push_back(0);
    const int vertexCount = int(m_vertices.size());
    for (int v = 0; v < vertexCount; ++v) {
        if (m_checked[size_t(v)]) continue;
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

void TerrainMesher::CreateWallMesh() {
    m_wallVertices.clear();
    m_wallTriangles.clear();
    m_pathPoints.clear();
    m_pathOffsets.clear();
    m_pathOffsets.push_back(0);
    const engine::Vector3 depth{0, 0, wallHeight};
    for (int o = 0; o < outlineCount(); ++o) {
        const std::span<const int> line = outline(o);
        for (size_t i = 0; i + 1 < line.size(); ++i) {
            const engine::Vector3 p = m_vertices[size_t(line[i])], q = m_vertices[size_t(line[i + 1])];
            const int k = int(m_wallVertices.size());
            m_wallVertices.push_back(p);
            m_wallVertices.push_back(q);
            m_wallVertices.push_back(p + depth);
            m_wallVertices.push_back(q + depth);
            for (int index : {k, k + 2, k + 3, k + 3, k + 1, k}) m_wallTriangles.push_back(index);
            // Only each edge's start: the outline's closing repeat never becomes a path point,
            // so the path is closed without a duplicate.
            m_pathPoints.push_back({p.x, p.y});
        }
        m_pathOffsets.push_back(int(m_pathPoints.size()));
    }
}

} // namespace game
