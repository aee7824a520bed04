#pragma once
#include <map>
#include <set>
#include <vector>

#include "drag_mode/terrain/density_map.hpp"
#include "engine/core/math.hpp"

namespace testing_support {

/// The ground mesher done the plain way, square by square with a triangle map per vertex, kept
/// so that the quick build can be compared with it on any grid. Slow; for tests only.
class ReferenceMesher {
public:
    void GenerateMesh(const game::DensityMap& map, float squareSize);

    std::vector<engine::Vector3> vertices;
    std::vector<int> triangles;
    std::set<int> checkedVertices;
    std::vector<std::vector<int>> outlines;
    std::vector<std::vector<engine::Vector2>> paths;
    std::vector<engine::Vector3> wallVertices;
    std::vector<int> wallTriangles;
    float wallHeight = 1;

private:
    struct Node {
        engine::Vector3 position;
        int vertexIndex = -1;
    };
    void MeshFromPoints(std::vector<Node*> points);
    int ConnectedOutlineVertex(int v) const;
    bool IsOutlineEdge(int a, int b) const;

    std::map<int, std::vector<std::vector<int>>> m_triangleDictionary;
};

} // namespace testing_support
