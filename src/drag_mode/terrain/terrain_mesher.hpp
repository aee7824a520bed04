#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "drag_mode/terrain/density_map.hpp"
#include "engine/core/math.hpp"

namespace game {

/// Marching-squares mesher of one ground region: turns a density grid into a surface mesh, closed
/// outlines of that mesh, a wall band along +z behind each outline and one collider path per
/// outline. Positions are in the region's local frame (world units), the grid centred on its
/// origin. Every build starts from scratch; buffers are kept between builds, so after the first
/// build of a grid size a rebuild allocates nothing.
class TerrainMesher {
public:
    /// A node counts as solid from this density up.
    static constexpr float isoLevel = 0.7f;

    /// A point of the mesh: `vertexIndex` is -1 until the point is added to the vertices.
    struct Node {
        engine::Vector3 position{};
        int vertexIndex = -1;
    };
    /// A grid node; `above` and `right` are where the iso level is crossed on the edges to the next
    /// node up and to the right.
    struct ControlNode : Node {
        float surface = 0;
        bool active = false;
        Node above, right;
    };
    /// A grid cell. `configuration` sums 8 (topLeft solid), 4 (topRight), 2 (bottomRight), 1 (bottomLeft).
    struct Square {
        ControlNode topLeft, topRight, bottomRight, bottomLeft;
        Node centreTop, centreRight, centreBottom, centreLeft;
        int configuration = 0;
    };
    /// Three vertex indices of one surface triangle, in the order they were fanned.
    struct Triangle {
        int vertexIndexA = 0, vertexIndexB = 0, vertexIndexC = 0;
        std::array<int, 3> vertices() const { return {vertexIndexA, vertexIndexB, vertexIndexC}; }
        int operator[](int i) const { return i == 0 ? vertexIndexA : (i == 1 ? vertexIndexB : vertexIndexC); }
        bool Contains(int vertexIndex) const {
            return vertexIndex == vertexIndexA || vertexIndex == vertexIndexB || vertexIndex == vertexIndexC;
        }
    };

    /// The grid of the last build, kept flat: densities and one bit per node for whether it is
    /// solid. Control nodes and squares are read as values, with the vertex each point got in
    /// that build.
    class SquareGrid {
    public:
        int nodeCountX() const { return m_nx; }
        int nodeCountY() const { return m_ny; }
        int squareCountX() const { return m_nx > 1 ? m_nx - 1 : 0; }
        int squareCountY() const { return m_ny > 1 ? m_ny - 1 : 0; }
        float squareSize() const { return m_size; }
        ControlNode controlNode(int x, int y) const;
        /// Square (x, y): bottomLeft is node (x, y), topRight node (x + 1, y + 1).
        Square square(int x, int y) const;
        int configuration(int x, int y) const {
            // Nodes y + 1 from the bits one node up, so no read crosses a word.
            const size_t i = size_t(x) * m_words + (size_t(y) >> 6);
            const int b = y & 63;
            return int(((m_solidAbove[i] >> b) & 1) << 3 | ((m_solidAbove[i + m_words] >> b) & 1) << 2 |
                       ((m_solid[i + m_words] >> b) & 1) << 1 | ((m_solid[i] >> b) & 1));
        }

    private:
        friend class TerrainMesher;
        enum Slot : int { Corner = 0, Above = 1, Right = 2 };
        void Prepare(const DensityMap& map, float squareSize);
        // One configuration byte per square, x-major, for the plain marching-squares build.
        void BuildConfigurations() const;
        int NodeIndex(int x, int y) const { return x * m_ny + y; }
        // Whether every node of the outermost ring is empty, as in every region the game makes.
        bool RingEmpty() const;
        // Slot-major: all corners first, then all above points, then all right points.
        int SlotIndex(int node, int slot) const { return slot * m_nx * m_ny + node; }
        engine::Vector3 CornerPosition(int x, int y) const {
            return {-m_halfWidth + float(x) * m_size + m_size / 2, -m_halfHeight + float(y) * m_size + m_size / 2, 0};
        }
        // Position of one of the three points of node (x, y).
        engine::Vector3 SlotPosition(int x, int y, int slot) const {
            engine::Vector3 p{m_columnX[size_t(x)], m_rowY[size_t(y)], 0};
            const float own = m_density[size_t(NodeIndex(x, y))];
            if (slot == Above) {
                const float up = y + 1 < m_ny ? m_density[size_t(NodeIndex(x, y + 1))] : 0.0f;
                p.y += CrossingFraction(own, up) * m_size;
            } else if (slot == Right) {
                const float next = x + 1 < m_nx ? m_density[size_t(NodeIndex(x + 1, y))] : 0.0f;
                p.x += CrossingFraction(own, next) * m_size;
            }
            return p;
        }
        // How far from a node towards its neighbour the iso level is crossed.
        static float CrossingFraction(float own, float next) {
            const float t = (isoLevel - own) / (next - own);
            // Equal densities give 0/0; such a point is never part of the mesh, any finite value will do.
            if (!(t == t)) return 0.0f;
            return engine::Mathf::Clamp01(t);
        }
        Node SlotNode(int x, int y, int slot) const;
        // Numbers the points again, the way a build does, the first time a view asks.
        void EnsureSlotTable() const;

        int m_nx = 0, m_ny = 0;
        size_t m_words = 0; // 64-bit words per node column
        float m_size = 1, m_halfWidth = 0, m_halfHeight = 0;
        std::vector<float> m_surface;          // per node, the densities kept from the build
        // The densities read: the caller's map during a build, the kept copy after it.
        const float* m_density = nullptr;
        std::vector<uint64_t> m_solid;         // per node column, m_words words, bit y: node y solid
        std::vector<uint64_t> m_solidAbove;    // the same, bit y: node y + 1 solid
        mutable std::vector<uint8_t> m_config; // per square, x-major, only for the plain build
        mutable std::vector<int> m_columns;    // the plain build's per-column point tables
        mutable std::vector<uint8_t> m_activeColumns; // two node columns of solid flags
        std::vector<float> m_rowY;             // y of each node row
        std::vector<float> m_columnX;          // x of each node column
        // Per node column, 1 when it holds the very densities of the column before it.
        std::vector<uint16_t> m_sameAsLeft;
        mutable std::vector<int> m_slotVertex; // per SlotIndex: vertex or -1, for the views
        mutable bool m_slotTableStale = true;
    };

    /// Depth of the wall band along +z, world units.
    float wallHeight = 1;
    /// When set, a build makes nothing and switches the collider off.
    bool MakeEmpty = false;

    /// Rebuilds outlines, walls, collider paths and the mesh to draw from `map`, `squareSize`
    /// world units between nodes. With MakeEmpty set, only switches the collider off.
    void GenerateMesh(const DensityMap& map, float squareSize);

    const SquareGrid& squareGrid() const { return m_grid; }
    /// The marching-squares surface: every solid node and every iso crossing a vertex, two
    /// triangles per solid square. Nothing the game draws or collides with needs it, so it is
    /// worked out from the kept grid the first time it is asked for after a build.
    std::span<const engine::Vector3> vertices() const {
        EnsureSurface();
        return {m_vertices.data(), m_vertexCount};
    }
    /// Three indices per triangle, clockwise seen from the camera (y up, looking along +z).
    std::span<const int> triangles() const {
        EnsureSurface();
        return {m_triangles.data(), m_indexCount};
    }
    int triangleCount() const { return int(triangles().size() / 3); }
    Triangle triangle(int i) const {
        EnsureSurface();
        return {m_triangles[size_t(i) * 3], m_triangles[size_t(i) * 3 + 1], m_triangles[size_t(i) * 3 + 2]};
    }
    /// Vertices placed on an outline or at the corners of fully solid squares.
    bool IsChecked(int vertexIndex) const {
        EnsureSurface();
        return m_checked[size_t(vertexIndex)] != 0;
    }

    /// Each outline lists its vertex indices (into vertices()) and repeats the first one at the
    /// end. The outline's points themselves are its path's; their numbers in the surface's vertex
    /// list are counted when first asked for, as that list is.
    int outlineCount() const { return int(m_outlineOffsets.size()) - 1; }
    std::span<const int> outline(int i) const;
    std::span<const int> outlineIndices() const {
        EnsureOutlineIndices();
        return m_outlineIndices;
    }
    /// outlineCount() + 1 entries: outline i is outlineIndices()[offsets[i], offsets[i + 1]).
    std::span<const int> outlineOffsets() const { return m_outlineOffsets; }

    /// The mesh to draw, with vertices of its own: the same covered area as triangles(), with the
    /// solid squares merged into rectangles and straight runs of half-solid squares into long
    /// quads; marching-squares triangles remain only where the boundary bends. When
    /// renderVerticesStartWithPaths(), its first pathPoints().size() vertices are the path points
    /// in order, so outlines can be drawn through them.
    std::span<const engine::Vector3> renderVertices() const { return {m_renderVertices.data(), m_renderVertexCount}; }
    std::span<const int> renderTriangles() const { return {m_renderTriangles.data(), m_renderIndexCount}; }
    int renderTriangleCount() const { return int(m_renderIndexCount / 3); }
    bool renderVerticesStartWithPaths() const { return m_crossingsTraced; }

    /// Four vertices and two triangles per outline edge, wallHeight deep as it was at the build.
    /// The band stands edge-on to the camera and nothing draws it, so it is made from the paths
    /// the first time it is asked for after a build.
    std::span<const engine::Vector3> wallVertices() const {
        EnsureWalls();
        return m_wallVertices;
    }
    std::span<const int> wallTriangles() const {
        EnsureWalls();
        return m_wallTriangles;
    }

    /// One closed collider path per outline (x and y of its vertices, without the closing repeat).
    int pathCount() const { return outlineCount(); }
    std::span<const engine::Vector2> path(int i) const;
    std::span<const engine::Vector2> pathPoints() const { return m_pathPoints; }
    /// pathCount() + 1 entries, like outlineOffsets().
    std::span<const int> pathOffsets() const { return m_pathOffsets; }
    /// False after a build with MakeEmpty set.
    bool colliderEnabled() const { return m_colliderEnabled; }

private:
    // The plain build's per-column point tables (see Triangulate) and its running counts.
    struct Columns {
        int* leftCorner;
        int* rightCorner;
        int* leftAbove;
        int* rightAbove;
        int* across;
    };
    struct Counts {
        int vertices = 0;
        size_t indices = 0;
    };
    void Reserve();
    void ReserveSurface(bool record) const;
    // The marching-squares surface, numbered and fanned square by square; with `record` also the
    // triangles of each vertex, which the plain outline search walks.
    void Triangulate(bool record) const;
    void MixedSquare(int x, int y, int configuration, const Columns& columns, Counts& counts) const;
    template <int Configuration> void MixedSquareOf(int x, int y, const Columns& columns, Counts& counts) const;
    void Record(int vertex, int a, int b, int c) const;
    void EnsureSurface() const {
        if (m_surfaceStale) BuildSurface();
    }
    void BuildSurface() const;
    // The outlines from the triangles of each vertex. Works on any grid; the build uses it when
    // the outer ring of nodes holds ground.
    void CalculateMeshOutlines();
    int GetConnectedOutlineVertex(int vertexIndex) const;
    bool IsOutlineEdge(int vertexA, int vertexB) const;
    // The recorded triangles of a vertex: begin, and end through `end`.
    const int* TrianglesOf(int vertex, const int*& end) const;
    // The same outlines traced straight from the solid bits, with their vertex numbers counted
    // from the bits and their path points (terrain_mesher_outlines.cpp). Needs an empty outer ring.
    void TraceOutlines();
    void EnsureOutlineIndices() const {
        if (m_outlineIndicesStale) NumberOutlines();
    }
    void NumberOutlines() const;
    // The crossing bits of the kept grid.
    void FindCrossings() const;
    void PathsFromOutlines();
    void EnsureWalls() const {
        if (m_wallsStale) CreateWallMesh();
    }
    void CreateWallMesh() const;
    // The merged mesh to draw (terrain_mesher_render.cpp).
    void BuildRenderMesh();

    SquareGrid m_grid;
    // The surface, built on demand: sized for the worst case of the grid and filled through the
    // counts, so the hot loops write through plain pointers.
    mutable std::vector<engine::Vector3> m_vertices;
    mutable std::vector<int> m_triangles;
    // 16-bit flags and lengths: byte-sized stores may alias anything, which would make the
    // compiler reload every pointer after each one in the hot loops.
    mutable std::vector<uint16_t> m_checked; // per vertex
    // The triangles of each vertex, in recorded order, each as its three vertex indices: a fixed
    // row of kMaxTrianglesPerVertex triangles and its length. A corner lies in at most 4
    // triangles of the square it is the top-left of and 2 of each other square, an edge point in
    // at most 6, so 10 always suffice. Rows are handed out in the order vertices are first
    // recorded, so a build's rows lie together; m_rowOf is the row of each vertex plus one (0:
    // none) and is all 0 between builds, as each build clears the entries it set.
    static constexpr int kMaxTrianglesPerVertex = 10;
    static constexpr int kRowStride = kMaxTrianglesPerVertex * 3;
    mutable std::unique_ptr<int[]> m_dictionaryRows;
    mutable std::vector<int> m_rowOf;          // per vertex
    mutable std::vector<uint16_t> m_rowLength; // per row
    mutable std::vector<int> m_rowVertex;      // per row
    mutable size_t m_rowCount = 0, m_dictionarySize = 0;
    mutable bool m_recording = false;
    mutable size_t m_vertexCount = 0, m_indexCount = 0;
    mutable bool m_surfaceStale = false;
    mutable std::vector<int> m_outlineIndices;
    std::vector<int> m_outlineOffsets{0};
    // The traced outline points: up a node column or across to the next, the column and the row;
    // the first m_outlineCodeCount are this build's. Sized for the most a grid of the reserved
    // size can trace, the tracer writing its backward walks down from the top.
    std::unique_ptr<uint64_t[]> m_outlineCodes;
    size_t m_outlineCodeCount = 0, m_outlineCodeCapacity = 0;
    mutable bool m_outlineIndicesStale = false;
    mutable std::vector<engine::Vector3> m_wallVertices;
    mutable std::vector<int> m_wallTriangles;
    mutable bool m_wallsStale = false;
    float m_builtWallHeight = 1;
    std::vector<engine::Vector2> m_pathPoints;
    std::vector<int> m_pathOffsets{0};
    // The tracer's bit columns: iso crossings on the edges between node columns (per square
    // column) and up each node column, cleared as they are traced; and per word the bits below.
    mutable std::vector<uint64_t> m_across, m_up;
    mutable std::vector<int> m_solidBelow, m_acrossBelow, m_upBelow; // per column and word
    mutable std::vector<int> m_firstVertex;                           // per square column
    // Per node, the path point of the crossing up from it and of the one to its right. Only the
    // entries of this build's crossings are meaningful; each build writes all of those.
    std::vector<int> m_upPoint, m_acrossPoint;
    bool m_crossingsTraced = false;
    // Sized ahead of each column for the most it can add, so the loops write through plain
    // pointers; the counts say how much of each is this build's mesh.
    std::vector<int> m_renderTriangles;
    std::vector<engine::Vector3> m_renderVertices;
    size_t m_renderVertexCount = 0, m_renderIndexCount = 0;
    struct OpenRect {
        int x, y, w, h;
    };
    std::vector<OpenRect> m_openRects, m_nextRects; // solid rectangles still growing to the right
    std::vector<int> m_rowRunStart;                 // per square row: first square of the open run, or -1
    std::vector<int> m_rowRunConfig;                // per square row: its configuration
    std::vector<uint64_t> m_openRows, m_rowsGoingOn; // per square row word: rows with an open run
    std::vector<uint64_t> m_mixedSquares; // per square row word of one column: partly solid squares
    bool m_colliderEnabled = true;
    mutable size_t m_reservedNodes = 0, m_reservedSquares = 0;
};

} // namespace game
