/*
 * Builds terrain meshes from density maps and checks the vertices, triangles, outlines, paths and
 * walls that come out. A test fills or carves a DensityMap, hands it to
 * TerrainMesher::GenerateMesh with the map's spacing and reads the result back through the
 * mesher's accessors. Several tests build again with the same mesher, to see that nothing of the
 * previous mesh stays behind. ExpectSoundOutlines holds the structural checks that many of them
 * share and rests on the small geometry helpers before it. Expected positions come from solid
 * nodes of density 1 beside empty ones of 0, with the surface 0.3 spacings from the solid node.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "drag_mode/terrain/density_map.hpp"
#include "drag_mode/terrain/terrain_mesher.hpp"

namespace {

using engine::Vector2;
using engine::Vector3;
using game::DensityMap;
using game::TerrainMesher;

// A fresh region centred on the origin, so map and mesh positions coincide.
DensityMap FreshRegion(int nx, int ny, float spacing) {
    DensityMap map(nx, ny, spacing);
    // With nx = 10 and spacing 0.5 the first column lies at x = -9 * 0.5 / 2 = -2.25 and the last
    // at 2.25.
    map.SetOrigin({-(nx - 1) * spacing / 2, -(ny - 1) * spacing / 2});
    map.FillSolidWithMargin();
    return map;
}

// Turns outline i into positions and drops its last index, which repeats the first, because the
// polygon helpers close the loop themselves. Writing the bound as k + 1 < size keeps an empty
// outline from wrapping the unsigned count.
std::vector<Vector2> OutlinePolygon(const TerrainMesher& m, int i) {
    std::vector<Vector2> pts;
    const auto line = m.outline(i);
    for (size_t k = 0; k + 1 < line.size(); ++k) pts.push_back(m.vertices()[size_t(line[k])]);
    return pts;
}

// Shoelace sum: positive when the points run counterclockwise with y up, negative when clockwise.
// The modulo joins the last point to the first.
double SignedArea(const std::vector<Vector2>& p) {
    double a = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Vector2 u = p[i], v = p[(i + 1) % p.size()];
        a += double(u.x) * v.y - double(v.x) * u.y;
    }
    return a / 2;
}

// Even-odd test: a ray from q towards +x flips the answer at each edge it meets. An edge counts
// when one end is above q and the other is not, which leaves out horizontal edges and so keeps the
// divisor from being zero.
bool PointInPolygon(Vector2 q, const std::vector<Vector2>& p) {
    bool in = false;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++)
        if ((p[i].y > q.y) != (p[j].y > q.y) && q.x < (p[j].x - p[i].x) * (q.y - p[i].y) / (p[j].y - p[i].y) + p[i].x)
            in = !in;
    return in;
}

// Twice the signed area of the triangle o, a, b: positive for a counterclockwise turn with y up, 0
// for points in line.
double Cross(Vector2 o, Vector2 a, Vector2 b) {
    return double(a.x - o.x) * (b.y - o.y) - double(a.y - o.y) * (b.x - o.x);
}

// True when each segment has its ends strictly on opposite sides of the other. Touching ends and
// collinear overlaps give a zero and do not count as crossing.
bool SegmentsCross(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    const double d1 = Cross(c, d, a), d2 = Cross(c, d, b), d3 = Cross(a, b, c), d4 = Cross(a, b, d);
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

// Checks what every build must give: closed outlines with distinct vertices that no two edges
// cross, paths equal to the outlines without the closing repeat, a wall quad per edge and
// clockwise surface triangles.
void ExpectSoundOutlines(const TerrainMesher& m) {
    // A failed ASSERT leaves this helper but not the test that called it, which is why
    // RandomCarving asks HasFailure() afterwards.
    ASSERT_EQ(m.pathCount(), m.outlineCount());
    struct Edge {
        int a, b;
    };
    std::vector<Edge> edges;
    std::map<int, int> seen;
    for (int o = 0; o < m.outlineCount(); ++o) {
        const auto line = m.outline(o);
        // The smallest loop is a triangle: three vertices and the repeated first one.
        ASSERT_GE(line.size(), 4u) << "outline " << o;
        EXPECT_EQ(line.front(), line.back()) << "outline " << o << " is not closed";
        for (size_t k = 0; k + 1 < line.size(); ++k) {
            // The count is 0 on the first visit. It runs across all outlines, so two outlines that
            // share a vertex fail just like one that passes through it twice.
            EXPECT_EQ(seen[line[k]]++, 0) << "vertex " << line[k] << " is on an outline twice";
            edges.push_back({line[k], line[k + 1]});
        }
        const auto path = m.path(o);
        ASSERT_EQ(path.size(), line.size() - 1) << "outline " << o;
        for (size_t k = 0; k < path.size(); ++k) {
            EXPECT_EQ(path[k].x, m.vertices()[size_t(line[k])].x);
            EXPECT_EQ(path[k].y, m.vertices()[size_t(line[k])].y);
        }
    }
    for (size_t i = 0; i < edges.size(); ++i)
        for (size_t j = i + 1; j < edges.size(); ++j) {
            const Edge e = edges[i], f = edges[j];
            // Edges that share a vertex meet there by design. The remaining pairs are tested,
            // those from different outlines included.
            if (e.a == f.a || e.a == f.b || e.b == f.a || e.b == f.b) continue;
            const auto& v = m.vertices();
            EXPECT_FALSE(SegmentsCross(v[size_t(e.a)], v[size_t(e.b)], v[size_t(f.a)], v[size_t(f.b)]))
                << "edges " << e.a << "-" << e.b << " and " << f.a << "-" << f.b << " cross";
        }
    // A quad has 4 vertices of its own and 2 triangles, so an outline of 6 edges adds 24 vertices
    // and 36 indices.
    EXPECT_EQ(m.wallVertices().size(), edges.size() * 4);
    EXPECT_EQ(m.wallTriangles().size(), edges.size() * 6);
    for (int t = 0; t < m.triangleCount(); ++t) {
        const auto tri = m.triangle(t);
        const auto& v = m.vertices();
        // Clockwise gives a negative value with y up; the allowance lets triangles of almost no
        // area pass.
        EXPECT_LE(Cross(v[size_t(tri[0])], v[size_t(tri[1])], v[size_t(tri[2])]), 1e-9) << "triangle " << t;
    }
}

TEST(TerrainMesher, FreshRegionOutlineRunsSevenTenthsOfASpacingInsideTheOuterRing) {
    const int nx = 10, ny = 7;
    const float s = 0.5f;
    TerrainMesher m;
    m.GenerateMesh(FreshRegion(nx, ny, s), s);
    ASSERT_EQ(m.outlineCount(), 1);
    ExpectSoundOutlines(m);
    // X = 2.25 - 0.35 = 1.9 and Y = 1.5 - 0.35 = 1.15.
    const float X = (nx - 1) * s / 2 - 0.7f * s, Y = (ny - 1) * s / 2 - 0.7f * s;
    const auto poly = OutlinePolygon(m, 0);
    for (Vector2 p : poly) {
        // Each vertex must lie on the line of one of the box's sides; the two checks after this
        // one rule out the parts of those lines beyond the box.
        EXPECT_TRUE(std::fabs(std::fabs(p.x) - X) < 1e-5f || std::fabs(std::fabs(p.y) - Y) < 1e-5f)
            << p.x << "," << p.y;
        EXPECT_LE(std::fabs(p.x), X + 1e-5f);
        EXPECT_LE(std::fabs(p.y), Y + 1e-5f);
    }
    // The corner squares cut each corner off diagonally, 0.3 spacings along both sides.
    const double chamfer = 0.3 * s * 0.3 * s / 2;
    // The box has 4 * 1.9 * 1.15 = 8.74 and a cut corner 0.15 * 0.15 / 2 = 0.01125, which leaves
    // 8.695. The absolute value makes the direction of the outline irrelevant.
    EXPECT_NEAR(std::fabs(SignedArea(poly)), 4.0 * X * Y - 4 * chamfer, 1e-4);
}

// One square, its corners solid (1) or empty (0) by configuration. Node spacing 1, so the corners
// sit at +-0.5 and an edge point sits 0.3 from a solid corner.
struct ConfigurationCase {
    // Bit 8 is the top left corner, 4 the top right, 2 the bottom right and 1 the bottom left, so
    // 5 means top right and bottom left are solid.
    int configuration;
    std::vector<std::string> points; // in the order they are numbered and fanned
};

Vector2 ExpectedPoint(const std::string& name, int c) {
    const bool tl = c & 8, br = c & 2, bl = c & 1;
    // Offset from the left or lower end of a side: 0.3 if that end is solid, otherwise 0.7, which
    // is 0.3 from the other end. CB lies at -0.5 + 0.3 = -0.2 in configuration 1 and at -0.5 + 0.7
    // = 0.2 in configuration 2.
    auto along = [](bool fromSolid) { return fromSolid ? 0.3f : 0.7f; };
    if (name == "TL") return {-0.5f, 0.5f};
    if (name == "TR") return {0.5f, 0.5f};
    if (name == "BR") return {0.5f, -0.5f};
    if (name == "BL") return {-0.5f, -0.5f};
    if (name == "CT") return {-0.5f + along(tl), 0.5f};
    if (name == "CB") return {-0.5f + along(bl), -0.5f};
    if (name == "CL") return {-0.5f, -0.5f + along(bl)};
    if (name == "CR") return {0.5f, -0.5f + along(br)};
    // A misspelt name in the table fails here instead of passing as a default position.
    ADD_FAILURE() << name;
    return {};
}

class Configuration : public testing::TestWithParam<ConfigurationCase> {};

TEST_P(Configuration, NumbersItsPointsInTableOrderAndFansFromTheFirst) {
    const ConfigurationCase& c = GetParam();
    DensityMap map(2, 2, 1.0f);
    // Row 1 is the upper one, so at(0, 1) is the top left corner.
    map.at(0, 1) = (c.configuration & 8) ? 1.0f : 0.0f;
    map.at(1, 1) = (c.configuration & 4) ? 1.0f : 0.0f;
    map.at(1, 0) = (c.configuration & 2) ? 1.0f : 0.0f;
    map.at(0, 0) = (c.configuration & 1) ? 1.0f : 0.0f;
    TerrainMesher m;
    m.GenerateMesh(map, 1.0f);
    EXPECT_EQ(m.squareGrid().configuration(0, 0), c.configuration);
    ASSERT_EQ(m.vertices().size(), c.points.size());
    for (size_t i = 0; i < c.points.size(); ++i) {
        const Vector2 want = ExpectedPoint(c.points[i], c.configuration);
        EXPECT_NEAR(m.vertices()[i].x, want.x, 1e-6f) << c.points[i];
        EXPECT_NEAR(m.vertices()[i].y, want.y, 1e-6f) << c.points[i];
        EXPECT_EQ(m.vertices()[i].z, 0.0f);
    }
    const int n = int(c.points.size());
    // A fan over n points has n - 2 triangles: the six points of configuration 5 give (0,1,2),
    // (0,2,3), (0,3,4) and (0,4,5). The empty square is a case apart, since n - 2 would be -2.
    ASSERT_EQ(m.triangleCount(), n >= 3 ? n - 2 : 0);
    for (int t = 0; t < m.triangleCount(); ++t) {
        EXPECT_EQ(m.triangle(t).vertexIndexA, 0);
        EXPECT_EQ(m.triangle(t).vertexIndexB, t + 1);
        EXPECT_EQ(m.triangle(t).vertexIndexC, t + 2);
    }
    // A lone fully solid square has all corners checked and so no outline; any other is one loop.
    EXPECT_EQ(m.outlineCount(), c.configuration == 0 || c.configuration == 15 ? 0 : 1);
    ExpectSoundOutlines(m);
}

// The points are listed clockwise. In 5 and 10 the solid corners are diagonal to each other and
// the six points join them into one polygon, so these have a single outline too.
INSTANTIATE_TEST_SUITE_P(
    Table, Configuration,
    testing::Values(
        ConfigurationCase{0, {}}, ConfigurationCase{1, {"CB", "BL", "CL"}}, ConfigurationCase{2, {"CR", "BR", "CB"}},
        ConfigurationCase{3, {"CR", "BR", "BL", "CL"}}, ConfigurationCase{4, {"CT", "TR", "CR"}},
        ConfigurationCase{5, {"CT", "TR", "CR", "CB", "BL", "CL"}}, ConfigurationCase{6, {"CT", "TR", "BR", "CB"}},
        ConfigurationCase{7, {"CT", "TR", "BR", "BL", "CL"}}, ConfigurationCase{8, {"TL", "CT", "CL"}},
        ConfigurationCase{9, {"TL", "CT", "CB", "BL"}}, ConfigurationCase{10, {"TL", "CT", "CR", "BR", "CB", "CL"}},
        ConfigurationCase{11, {"TL", "CT", "CR", "BR", "BL"}}, ConfigurationCase{12, {"TL", "TR", "CR", "CL"}},
        ConfigurationCase{13, {"TL", "TR", "CR", "CB", "BL"}}, ConfigurationCase{14, {"TL", "TR", "BR", "CB", "CL"}},
        ConfigurationCase{15, {"TL", "TR", "BR", "BL"}}),
    [](const testing::TestParamInfo<ConfigurationCase>& i) {
        return "Configuration" + std::to_string(i.param.configuration);
    });

TEST(TerrainMesher, SharedPointsOfNeighbouringSquaresAreOneVertex) {
    TerrainMesher m;
    m.GenerateMesh(FreshRegion(6, 5, 1.0f), 1.0f);
    const auto& grid = m.squareGrid();
    for (int x = 0; x + 1 < grid.squareCountX(); ++x)
        for (int y = 0; y < grid.squareCountY(); ++y) {
            // The right side of one square is the left side of the next. Separate vertices there
            // would make the shared side look like a border of the surface.
            const auto left = grid.square(x, y), right = grid.square(x + 1, y);
            EXPECT_EQ(left.topRight.vertexIndex, right.topLeft.vertexIndex);
            EXPECT_EQ(left.centreRight.vertexIndex, right.centreLeft.vertexIndex);
        }
    // Counting by position also finds duplicates between squares above each other, which the loop
    // over horizontal neighbours does not compare.
    std::map<std::pair<float, float>, int> byPosition;
    for (const Vector3& v : m.vertices()) ++byPosition[{v.x, v.y}];
    for (const auto& [pos, count] : byPosition) EXPECT_EQ(count, 1) << pos.first << "," << pos.second;
}

TEST(TerrainMesher, TheGridsPointsNameTheVerticesAtTheirPositions) {
    DensityMap map = FreshRegion(24, 18, 0.2f);
    map.CutCircle({0.4f, 0.1f}, 1.0f);
    map.CutCircle({-1.5f, -0.8f}, 0.6f);
    TerrainMesher m;
    m.GenerateMesh(map, 0.2f);
    const auto& grid = m.squareGrid();
    int named = 0;
    auto check = [&](const TerrainMesher::Node& n) {
        // A negative index marks a point without a vertex.
        if (n.vertexIndex < 0) return;
        ASSERT_LT(size_t(n.vertexIndex), m.vertices().size());
        EXPECT_EQ(m.vertices()[size_t(n.vertexIndex)], n.position);
        ++named;
    };
    for (int x = 0; x < grid.squareCountX(); ++x)
        for (int y = 0; y < grid.squareCountY(); ++y) {
            const auto sq = grid.square(x, y);
            // The corners are cast to Node pointers because the list needs one common element
            // type.
            for (const auto* n : {static_cast<const TerrainMesher::Node*>(&sq.topLeft),
                                  static_cast<const TerrainMesher::Node*>(&sq.topRight),
                                  static_cast<const TerrainMesher::Node*>(&sq.bottomRight),
                                  static_cast<const TerrainMesher::Node*>(&sq.bottomLeft), &sq.centreTop,
                                  &sq.centreRight, &sq.centreBottom, &sq.centreLeft})
                check(*n);
            // The top left corner of square (x, y) is node (x, y + 1), and a density of exactly
            // 0.7 counts as solid.
            EXPECT_EQ(sq.topLeft.active, map.at(x, y + 1) >= 0.7f);
        }
    // A point shared by several squares is counted once for each, so the count must exceed the
    // number of vertices. It also shows that the check did not skip everything.
    EXPECT_GT(named, int(m.vertices().size()));
}

TEST(TerrainMesher, EmptiedGridHasNoOutlinesAndNoPaths) {
    TerrainMesher m;
    DensityMap map = FreshRegion(12, 12, 0.25f);
    m.GenerateMesh(map, 0.25f);
    ASSERT_GT(m.pathCount(), 0);
    map.Fill(0.0f);
    m.GenerateMesh(map, 0.25f);
    EXPECT_EQ(m.outlineCount(), 0);
    EXPECT_EQ(m.pathCount(), 0);
    EXPECT_TRUE(m.pathPoints().empty());
    EXPECT_TRUE(m.vertices().empty());
    EXPECT_EQ(m.triangleCount(), 0);
    EXPECT_TRUE(m.wallVertices().empty());
    // A mesh that comes out empty leaves the collider on, unlike MakeEmpty in the next test.
    EXPECT_TRUE(m.colliderEnabled());
}

TEST(TerrainMesher, MakeEmptyBuildsNothingAndSwitchesTheColliderOff) {
    TerrainMesher m;
    m.MakeEmpty = true;
    DensityMap map = FreshRegion(10, 10, 0.5f);
    m.GenerateMesh(map, 0.5f);
    EXPECT_FALSE(m.colliderEnabled());
    EXPECT_TRUE(m.vertices().empty());
    EXPECT_EQ(m.pathCount(), 0);
    // The map takes the cut while the mesher builds nothing. The first real build below then shows
    // it as a second path, the hole within the outer boundary.
    EXPECT_TRUE(map.CutCircle({0, 0}, 1.0f));
    m.GenerateMesh(map, 0.5f);
    EXPECT_FALSE(m.colliderEnabled());
    EXPECT_TRUE(m.vertices().empty());
    m.MakeEmpty = false;
    m.GenerateMesh(map, 0.5f);
    EXPECT_TRUE(m.colliderEnabled());
    EXPECT_EQ(m.pathCount(), 2);
}

TEST(TerrainMesher, CutCentredOnANodeOpensAHoleOfSevenTenthsTheRadius) {
    const float s = 0.1f, r = 0.8f;
    // 41 nodes at spacing 0.1 run from -2 to 2, which puts node 20 on the centre of the cut.
    DensityMap map = FreshRegion(41, 41, s);
    ASSERT_TRUE(map.CutCircle({0, 0}, r));
    EXPECT_EQ(map.at(20, 20), 0.0f);
    TerrainMesher m;
    m.GenerateMesh(map, s);
    ASSERT_EQ(m.outlineCount(), 2);
    ExpectSoundOutlines(m);
    // Relies on the order of the outlines: 0 is the outer boundary, 1 the hole.
    const auto hole = OutlinePolygon(m, 1);
    // The radius to expect is 0.7 * 0.8 = 0.56, give or take 0.03.
    for (Vector2 p : hole) EXPECT_NEAR(p.magnitude(), 0.7f * r, 0.3f * s) << p.x << "," << p.y;
}

TEST(TerrainMesher, CuttingTwiceRebuildsTheSameMesh) {
    const float s = 0.2f;
    DensityMap map = FreshRegion(24, 20, s);
    map.CutCircle({0.3f, -0.2f}, 1.1f);
    TerrainMesher m;
    m.GenerateMesh(map, s);
    // Copied, because the accessors refer to the mesher's own storage, which the next GenerateMesh
    // rewrites.
    const std::vector<Vector3> vertices(m.vertices().begin(), m.vertices().end());
    const std::vector<int> triangles(m.triangles().begin(), m.triangles().end());
    const std::vector<int> outlines(m.outlineIndices().begin(), m.outlineIndices().end());
    const std::vector<Vector2> paths(m.pathPoints().begin(), m.pathPoints().end());
    // The same cut again must leave the densities as they are; lowering them further would widen
    // the hole and move its vertices.
    map.CutCircle({0.3f, -0.2f}, 1.1f);
    m.GenerateMesh(map, s);
    EXPECT_EQ(std::vector<Vector3>(m.vertices().begin(), m.vertices().end()), vertices);
    EXPECT_EQ(std::vector<int>(m.triangles().begin(), m.triangles().end()), triangles);
    EXPECT_EQ(std::vector<int>(m.outlineIndices().begin(), m.outlineIndices().end()), outlines);
    EXPECT_EQ(std::vector<Vector2>(m.pathPoints().begin(), m.pathPoints().end()), paths);
}

TEST(TerrainMesher, TwoHolesGiveSeparateOutlinesAndAnIslandKeepsItsOwn) {
    const float s = 0.25f;
    DensityMap map = FreshRegion(40, 24, s);
    map.CutCircle({-2.5f, 0}, 1.2f);
    map.CutCircle({2.5f, 0}, 1.2f);
    TerrainMesher m;
    m.GenerateMesh(map, s);
    ASSERT_EQ(m.outlineCount(), 3);
    ExpectSoundOutlines(m);

    // Empty a ring around the right hole's centre, leaving a solid island in the middle.
    for (int x = 0; x < map.width(); ++x)
        for (int y = 0; y < map.height(); ++y) {
            const float d = Vector2::Distance(map.NodePosition(x, y), {2.5f, 0});
            if (d < 1.6f) map.at(x, y) = d < 0.6f ? 1.0f : 0.0f;
        }
    m.GenerateMesh(map, s);
    ASSERT_EQ(m.outlineCount(), 4);
    ExpectSoundOutlines(m);
    int islands = 0;
    for (int o = 0; o < m.outlineCount(); ++o) {
        const auto poly = OutlinePolygon(m, o);
        int containers = 0;
        // Outlines do not cross, so one vertex decides for the whole loop. The outer boundary lies
        // in no other outline, a hole in one, and the island in two: the outer boundary and the
        // hole around it.
        for (int other = 0; other < m.outlineCount(); ++other)
            if (other != o && PointInPolygon(poly[0], OutlinePolygon(m, other))) ++containers;
        if (containers == 2) {
            ++islands;
            // An outline point sits on a grid edge next to a solid node, so it is less than one
            // spacing beyond the 0.6 that bounds the island's nodes.
            for (Vector2 p : poly) EXPECT_LT(Vector2::Distance(p, {2.5f, 0}), 0.6f + s);
        }
    }
    EXPECT_EQ(islands, 1);
}

class RandomCarving : public testing::TestWithParam<unsigned> {};

TEST_P(RandomCarving, EveryOutlineIsClosedSimpleAndMatchesItsPath) {
    std::mt19937 rng(GetParam());
    // The region reaches 3.1 by 2.1 from its centre, so circles of up to 1.2 can also run over its
    // margin and into earlier cuts.
    std::uniform_real_distribution<float> px(-3.0f, 3.0f), py(-2.0f, 2.0f), pr(0.1f, 1.2f);
    const float s = 0.2f;
    DensityMap map = FreshRegion(32, 22, s);
    TerrainMesher m;
    for (int cut = 0; cut < 12; ++cut) {
        map.CutCircle({px(rng), py(rng)}, pr(rng));
        m.GenerateMesh(map, s);
        ExpectSoundOutlines(m);
        // Later cuts work on the same map and could bury the first failure under repeats of it.
        if (HasFailure()) return;
    }
}

// Range leaves out its end, so the seeds are 1 to 8.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomCarving, testing::Range(1u, 9u));

TEST(TerrainMesher, ShrinkingAndGrowingTheGridRebuildsCleanly) {
    TerrainMesher m;
    m.GenerateMesh(FreshRegion(30, 30, 0.1f), 0.1f);
    // From 900 nodes down to 20: an index left over from the larger grid would show up in the
    // outlines.
    m.GenerateMesh(FreshRegion(5, 4, 0.1f), 0.1f);
    EXPECT_EQ(m.squareGrid().nodeCountX(), 5);
    EXPECT_EQ(m.outlineCount(), 1);
    ExpectSoundOutlines(m);
    m.GenerateMesh(FreshRegion(64, 9, 0.1f), 0.1f);
    EXPECT_EQ(m.outlineCount(), 1);
    ExpectSoundOutlines(m);
    // Fewer nodes than before but more squares.
    m.GenerateMesh(FreshRegion(2, 200, 0.1f), 0.1f);
    // 19 by 19 has 361 nodes against the 400 before it, but 324 squares against 199. Storage for
    // squares that grew only with the node count would be too short here.
    m.GenerateMesh(FreshRegion(19, 19, 0.1f), 0.1f);
    EXPECT_EQ(m.outlineCount(), 1);
    ExpectSoundOutlines(m);
    // A default-constructed map must clear the mesh of the build before it.
    m.GenerateMesh(DensityMap(), 0.1f);
    EXPECT_EQ(m.outlineCount(), 0);
    EXPECT_TRUE(m.vertices().empty());
}

} // namespace
