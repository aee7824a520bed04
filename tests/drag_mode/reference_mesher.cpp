/*
 * Builds the ground surface from a density map by marching squares, then traces its borders and
 * raises walls along them. Squares are visited column by column and turned into triangles that
 * share vertices; each triangle is also filed under its three corners. The tracing relies on that
 * table to find edges used by one triangle only, so it can run only after the last square. Vertex
 * numbers and outline direction follow from the visiting order, so reordering loops or point lists
 * changes the output.
 */
#include "reference_mesher.hpp"

#include <algorithm>

namespace testing_support {
namespace {
// The density at which ground begins; a node at exactly this value counts as solid.
constexpr float kIso = 0.7f;

// Gives how far along the edge between two nodes the density crosses the level: from 1 to 0 it is
// (0.7 - 1) / (0 - 1) = 0.3. Clamping keeps the point on the edge when both nodes lie on the same
// side.
float Fraction(float own, float next) {
    const float t = (kIso - own) / (next - own);
    // Only NaN differs from itself. It arises as 0 / 0 when both densities equal the level, and
    // clamp would let it through.
    if (!(t == t)) return 0.0f;
    return std::clamp(t, 0.0f, 1.0f);
}
} // namespace

void ReferenceMesher::GenerateMesh(const game::DensityMap& map, float s) {
    vertices.clear();
    triangles.clear();
    checkedVertices.clear();
    outlines.clear();
    paths.clear();
    wallVertices.clear();
    wallTriangles.clear();
    // Keys are vertex indices, which start again from 0, so old entries would attach triangles of
    // the last build to new vertices.
    m_triangleDictionary.clear();
    const int nx = map.width(), ny = map.height();
    const float halfW = float(nx) * s / 2, halfH = float(ny) * s / 2;
    // Three points per node: the node, the crossing above it and the crossing to its right.
    struct Control {
        Node corner, above, right;
        bool active;
    };
    // Sized once and never grown, because the squares below keep pointers into it.
    std::vector<Control> nodes(size_t(nx) * size_t(ny));
    auto at = [&](int x, int y) -> Control& { return nodes[size_t(x) * size_t(ny) + size_t(y)]; };
    for (int x = 0; x < nx; ++x)
        for (int y = 0; y < ny; ++y) {
            Control& c = at(x, y);
            const float d = map.at(x, y);
            c.active = d >= kIso;
            // Centres the grid on the origin: with nx = 3 and s = 1 the columns lie at -1, 0 and
            // 1.
            c.corner.position = {-halfW + float(x) * s + s / 2, -halfH + float(y) * s + s / 2, 0};
            c.above.position = c.corner.position;
            // Beyond the last row or column the density is taken as 0.
            c.above.position.y += Fraction(d, y + 1 < ny ? map.at(x, y + 1) : 0.0f) * s;
            c.right.position = c.corner.position;
            c.right.position.x += Fraction(d, x + 1 < nx ? map.at(x + 1, y) : 0.0f) * s;
        }
    for (int x = 0; x + 1 < nx; ++x)
        for (int y = 0; y + 1 < ny; ++y) {
            Control &tl = at(x, y + 1), &tr = at(x + 1, y + 1), &br = at(x + 1, y), &bl = at(x, y);
            Node *TL = &tl.corner, *TR = &tr.corner, *BR = &br.corner, *BL = &bl.corner;
            // A crossing belongs to the node below it or to its left, so two squares sharing an
            // edge reach the same Node and thus the same vertex.
            Node *CT = &tl.right, *CR = &br.above, *CB = &bl.right, *CL = &bl.above;
            const int config = (tl.active ? 8 : 0) | (tr.active ? 4 : 0) | (br.active ? 2 : 0) | (bl.active ? 1 : 0);
            // Points run clockwise, which gives the triangles one common winding. In the diagonal
            // cases 5 and 10 the two solid corners are joined into one six-sided piece.
            switch (config) {
            case 1: MeshFromPoints({CB, BL, CL}); break;
            case 2: MeshFromPoints({CR, BR, CB}); break;
            case 3: MeshFromPoints({CR, BR, BL, CL}); break;
            case 4: MeshFromPoints({CT, TR, CR}); break;
            case 5: MeshFromPoints({CT, TR, CR, CB, BL, CL}); break;
            case 6: MeshFromPoints({CT, TR, BR, CB}); break;
            case 7: MeshFromPoints({CT, TR, BR, BL, CL}); break;
            case 8: MeshFromPoints({TL, CT, CL}); break;
            case 9: MeshFromPoints({TL, CT, CB, BL}); break;
            case 10: MeshFromPoints({TL, CT, CR, BR, CB, CL}); break;
            case 11: MeshFromPoints({TL, CT, CR, BR, BL}); break;
            case 12: MeshFromPoints({TL, TR, CR, CL}); break;
            case 13: MeshFromPoints({TL, TR, CR, CB, BL}); break;
            case 14: MeshFromPoints({TL, TR, BR, CB, CL}); break;
            case 15:
                MeshFromPoints({TL, TR, BR, BL});
                // Corners of a full square are left out of the tracing. Their indices exist only
                // once MeshFromPoints has run.
                for (Node* n : {TL, TR, BR, BL}) checkedVertices.insert(n->vertexIndex);
                break;
            default: break;
            }
        }
    for (int v = 0; v < int(vertices.size()); ++v) {
        if (checkedVertices.count(v)) continue;
        int next = ConnectedOutlineVertex(v);
        if (next < 0) continue;
        checkedVertices.insert(v);
        std::vector<int> line{v};
        // Follows unchecked border vertices until none is left; marking each one as it is added is
        // what ends the walk.
        while (next >= 0) {
            line.push_back(next);
            checkedVertices.insert(next);
            next = ConnectedOutlineVertex(next);
        }
        // Repeating the start closes the loop, so n distinct vertices give a line of n + 1.
        line.push_back(v);
        outlines.push_back(line);
    }
    for (const auto& line : outlines) {
        std::vector<engine::Vector2> path;
        for (size_t i = 0; i + 1 < line.size(); ++i) {
            const engine::Vector3 p = vertices[size_t(line[i])], q = vertices[size_t(line[i + 1])];
            const int k = int(wallVertices.size());
            wallVertices.insert(wallVertices.end(), {p, q, p + engine::Vector3{0, 0, wallHeight}, q + engine::Vector3{0, 0, wallHeight}});
            // k and k + 1 are the edge's ends, k + 2 and k + 3 the same ends raised by wallHeight;
            // two triangles fill the quad.
            wallTriangles.insert(wallTriangles.end(), {k, k + 2, k + 3, k + 3, k + 1, k});
            // Only the first end is added, so the path does not repeat its starting point.
            path.push_back({p.x, p.y});
        }
        paths.push_back(path);
    }
}

// Numbers a point on first use, then fans triangles out from the first one: six points give four
// triangles.
void ReferenceMesher::MeshFromPoints(std::vector<Node*> points) {
    for (Node* n : points)
        if (n->vertexIndex < 0) {
            n->vertexIndex = int(vertices.size());
            vertices.push_back(n->position);
        }
    for (size_t k = 2; k < points.size(); ++k) {
        const std::vector<int> t{points[0]->vertexIndex, points[k - 1]->vertexIndex, points[k]->vertexIndex};
        triangles.insert(triangles.end(), t.begin(), t.end());
        for (int v : t) m_triangleDictionary[v].push_back(t);
    }
}

// An edge inside the mesh is shared by two triangles, a border edge by one. Vertex a must belong
// to some triangle, otherwise at() throws.
bool ReferenceMesher::IsOutlineEdge(int a, int b) const {
    int shared = 0;
    for (const auto& t : m_triangleDictionary.at(a))
        if (std::count(t.begin(), t.end(), b)) ++shared;
    return shared == 1;
}

// Returns the first match in the order the triangles were added, which fixes the direction of the
// walk, or -1 when there is none.
int ReferenceMesher::ConnectedOutlineVertex(int v) const {
    const auto it = m_triangleDictionary.find(v);
    if (it == m_triangleDictionary.end()) return -1;
    for (const auto& t : it->second)
        for (int w : t)
            if (w != v && !checkedVertices.count(w) && IsOutlineEdge(v, w)) return w;
    return -1;
}

} // namespace testing_support
