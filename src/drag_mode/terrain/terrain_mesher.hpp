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

    /// The grid of the last build, kept flat: densities and one configuration per square. Control
    /// nodes and squares are read as values, with the vertex each point got in that build.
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
        int configuration(int x, int y) const { return m_config[size_t(x) * size_t(squareCountY()) + size_t(y)]; }

    private:
        friend class TerrainMesher;
        enum Slot : int { Corner = 0, Above = 1, Right = 2 };
        void Prepare(const DensityMap& map, float squareSize);
        int NodeIndex(int x, int y) const { return x * m_ny + y; }
        // Slot-major: all corners first, then all above points, then all right points.
        int SlotIndex(int node, int slot) const { return slot * m_nx * m_ny + node; }
        engine::Vector3 CornerPosition(int x, int y) const;
        // Position of one of the three points of node (x, y).
        engine::Vector3 SlotPosition(int x, int y, int slot) const;
        Node SlotNode(int x, int y, int slot) const;
        // Numbers the points again, the way a build does, the first time a view asks.
        void EnsureSlotTable() const;

        int m_nx = 0, m_ny = 0;
        float m_size = 1, m_halfWidth = 0, m_halfHeight = 0;
        std::vector<float> m_surface;          // per node
        std::vector<uint8_t> m_config;         // per square, x-major
        std::vector<int> m_columns;            // the build's per-column point tables
        std::vector<uint8_t> m_activeColumns;  // two node columns of solid flags
        std::vector<float> m_rowY;             // y of each node row
        mutable std::vector<int> m_slotVertex; // per SlotIndex: vertex or -1, for the views
        mutable bool m_slotTableStale = true;
    };

    /// Depth of the wall band along +z, world units.
    float wallHeight = 1;
    /// When set, a build makes nothing and switches the collider off.
    bool MakeEmpty = false;

    /// Rebuilds surface, outlines, walls and collider paths from `map`, `squareSize` world units
    /// between nodes. With MakeEmpty set, only switches the collider off.
    void GenerateMesh(const DensityMap& map, float squareSize);

    const SquareGrid& squareGrid() const { return m_grid; }
    std::span<const engine::Vector3> vertices() const { return {m_vertices.data(), m_vertexCount}; }
    /// Three indices per triangle, clockwise seen from the camera (y up, looking along +z).
    std::span<const int> triangles() const { return {m_triangles.data(), m_indexCount}; }
    int triangleCount() const { return int(m_indexCount / 3); }
    Triangle triangle(int i) const {
        return {m_triangles[size_t(i) * 3], m_triangles[size_t(i) * 3 + 1], m_triangles[size_t(i) * 3 + 2]};
    }
    /// Vertices placed on an outline or at the corners of fully solid squares.
    bool IsChecked(int vertexIndex) const { return m_checked[size_t(vertexIndex)] != 0; }

    /// Each outline lists its vertex indices and repeats the first one at the end.
    int outlineCount() const { return int(m_outlineOffsets.size()) - 1; }
    std::span<const int> outline(int i) const;
    std::span<const int> outlineIndices() const { return m_outlineIndices; }
    /// outlineCount() + 1 entries: outline i is outlineIndices()[offsets[i], offsets[i + 1]).
    std::span<const int> outlineOffsets() const { return m_outlineOffsets; }

    /// The mesh to draw: the same covered area as triangles(), with the solid squares merged into
    /// rectangles and straight runs of half-solid squares into long quads; marching-squares
    /// triangles remain only where the boundary bends. Indices below vertices().size() name
    /// vertices(); the rest name renderExtraVertices() after them.
    std::span<const int> renderTriangles() const { return m_renderTriangles; }
    std::span<const engine::Vector3> renderExtraVertices() const { return m_renderExtra; }
    int renderTriangleCount() const { return int(m_renderTriangles.size() / 3); }

    /// Four vertices and two triangles per outline edge.
    std::span<const engine::Vector3> wallVertices() const { return m_wallVertices; }
    std::span<const int> wallTriangles() const { return m_wallTriangles; }

    /// One closed collider path per outline (x and y of its vertices, without the closing repeat).
    int pathCount() const { return outlineCount(); }
    std::span<const engine::Vector2> path(int i) const;
    std::span<const engine::Vector2> pathPoints() const { return m_pathPoints; }
    /// pathCount() + 1 entries, like outlineOffsets().
    std::span<const int> pathOffsets() const { return m_pathOffsets; }
    /// False after a build with MakeEmpty set.
    bool colliderEnabled() const { return m_colliderEnabled; }

private:
    // The build's per-column point tables (see Triangulate) and its running counts.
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
    void Triangulate();
    void MixedSquare(int x, int y, int configuration, const Columns& columns, Counts& counts);
    template <int Configuration> void MixedSquareOf(int x, int y, const Columns& columns, Counts& counts);
    void Record(int vertex, int a, int b, int c);
    void CalculateMeshOutlines();
    int GetConnectedOutlineVertex(int vertexIndex) const;
    bool IsOutlineEdge(int vertexA, int vertexB) const;
    // The recorded triangles of a vertex: begin, and end through `end`.
    const int* TrianglesOf(int vertex, const int*& end) const;
    void CreateWallMesh();
    // The merged mesh to draw (terrain_mesher_render.cpp).
    void BuildRenderMesh();
    int RenderVertex(engine::Vector3 p);
    void RenderQuad(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c, engine::Vector3 d);

    SquareGrid m_grid;
    // Sized for the worst case of the grid and filled through the counts, so the hot loops
    // write through plain pointers.
    std::vector<engine::Vector3> m_vertices;
    std::vector<int> m_triangles;
    // 16-bit flags and lengths: byte-sized stores may alias anything, which would make the
    // compiler reload every pointer after each one in the hot loops.
    std::vector<uint16_t> m_checked; // per vertex
    // The triangles of each vertex, in recorded order, each as its three vertex indices: a fixed
    // row of kMaxTrianglesPerVertex triangles and its length. A corner lies in at most 4
    // triangles of the square it is the top-left of and 2 of each other square, an edge point in
    // at most 6, so 10 always suffice. Rows are handed out in the order vertices are first
    // recorded, so a build's rows lie together; m_rowOf is the row of each vertex plus one (0:
    // none) and is all 0 between builds, as each build clears the entries it set.
    static constexpr int kMaxTrianglesPerVertex = 10;
    static constexpr int kRowStride = kMaxTrianglesPerVertex * 3;
    std::unique_ptr<int[]> m_dictionaryRows;
    std::vector<int> m_rowOf;         // per vertex
    std::vector<uint16_t> m_rowLength; // per row
    std::vector<int> m_rowVertex;     // per row
    size_t m_rowCount = 0;
    size_t m_vertexCount = 0, m_indexCount = 0;
    std::vector<int> m_outlineIndices, m_outlineOffsets{0};
    std::vector<engine::Vector3> m_wallVertices;
    std::vector<int> m_wallTriangles;
    std::vector<engine::Vector2> m_pathPoints;
    std::vector<int> m_pathOffsets{0};
    std::vector<int> m_renderTriangles;
    std::vector<engine::Vector3> m_renderExtra;
    struct OpenRect {
        int x, y, w, h;
    };
    std::vector<OpenRect> m_openRects, m_nextRects; // solid rectangles still growing to the right
    std::vector<int> m_rowRunStart;                 // per square row: first square of the open run, or -1
    std::vector<uint8_t> m_rowRunConfig;            // per square row: its configuration
    bool m_colliderEnabled = true;
    size_t m_reservedNodes = 0, m_reservedSquares = 0;
};

} // namespace game
