/*
 * Compares the merged mesh that is drawn with the marching squares mesh it stands for. Both()
 * resolves the two index lists of one mesher into triangles with positions, and the parameterized
 * test then checks area, winding, triangle count and coverage at random points for a table of
 * carved maps. One more test bounds the triangle count for a large region. The last one builds a
 * region out of components and follows the merged mesh from the mesher to the renderer, before and
 * after a cut.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "drag_mode/terrain/density_map.hpp"
#include "drag_mode/mesh_generator.hpp"
#include "drag_mode/region_generator.hpp"
#include "drag_mode/terrain/terrain_mesher.hpp"
#include "drag_mode/terrain_view.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/polygon_collider2d.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "support/test_game.hpp"

namespace {
using engine::Vector2;
using engine::Vector3;
using game::DensityMap;
using game::TerrainMesher;

constexpr float kSpacing = 0.1f;

// A square region of n by n nodes centred on the origin; n = 24 runs from -1.15 to 1.15.
DensityMap Fresh(int n) {
    DensityMap map(n, n, kSpacing);
    map.SetOrigin({-(n - 1) * kSpacing / 2, -(n - 1) * kSpacing / 2});
    map.FillSolidWithMargin();
    return map;
}

Vector3 RenderVertex(const TerrainMesher& m, int i) { return m.renderVertices()[size_t(i)]; }

// Twice the signed area of a, b, c seen along z: negative when they run clockwise with y up.
double Cross(Vector3 a, Vector3 b, Vector3 c) { return double(b.x - a.x) * (c.y - a.y) - double(b.y - a.y) * (c.x - a.x); }

// How many triangles of a list cover point p (strictly inside).
int Coverage(const std::vector<std::array<Vector3, 3>>& tris, Vector3 p) {
    int n = 0;
    for (const auto& t : tris) {
        // The point is inside when it lies on the same side of all three edges, whichever way the
        // triangle winds. On an edge one value is 0 and the triangle does not count, so neighbours
        // never both claim a point of their common edge.
        const double a = Cross(t[0], t[1], p), b = Cross(t[1], t[2], p), c = Cross(t[2], t[0], p);
        if ((a < 0 && b < 0 && c < 0) || (a > 0 && b > 0 && c > 0)) ++n;
    }
    return n;
}

// The two meshes as corner positions. The areas are signed sums and come out negative for
// clockwise triangles.
struct Meshes {
    std::vector<std::array<Vector3, 3>> part, render;
    double partArea = 0, renderArea = 0;
    bool renderWindingMatches = true;
};

Meshes Both(const TerrainMesher& m) {
    Meshes out;
    const auto v = m.vertices();
    const auto t = m.triangles();
    for (size_t i = 0; i + 2 < t.size(); i += 3) {
        out.part.push_back({v[size_t(t[i])], v[size_t(t[i + 1])], v[size_t(t[i + 2])]});
        out.partArea += Cross(out.part.back()[0], out.part.back()[1], out.part.back()[2]) / 2;
    }
    const auto r = m.renderTriangles();
    for (size_t i = 0; i + 2 < r.size(); i += 3) {
        out.render.push_back({RenderVertex(m, r[i]), RenderVertex(m, r[i + 1]), RenderVertex(m, r[i + 2])});
        const double a = Cross(out.render.back()[0], out.render.back()[1], out.render.back()[2]) / 2;
        out.renderArea += a;
        // The marching squares wind clockwise seen from the camera: negative area with y up.
        if (a > 1e-12) out.renderWindingMatches = false;
    }
    return out;
}

struct Carving {
    const char* name;
    int n;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*carve)(DensityMap&);
};

class RenderMesh : public testing::TestWithParam<Carving> {};

TEST_P(RenderMesh, CoversExactlyTheGroundOfTheMarchingSquaresOnce) {
    DensityMap map = Fresh(GetParam().n);
    GetParam().carve(map);
    TerrainMesher m;
    m.GenerateMesh(map, kSpacing);
    const Meshes both = Both(m);
    // Equal areas alone would let an overlap in one place hide a gap in another; the sampled
    // points below are there to find such a pair. The tolerance grows with the area and keeps a
    // fixed part for the emptied map, whose area is 0.
    EXPECT_NEAR(both.renderArea, both.partArea, 1e-6 + std::fabs(both.partArea) * 1e-6);
    EXPECT_TRUE(both.renderWindingMatches);
    EXPECT_LE(m.renderTriangleCount(), m.triangleCount());
    // Sampled points: covered by the merged mesh exactly when, and as often as, by the original.
    std::mt19937 rng(7);
    // Half a spacing more than the region on each side, 1.6 against 1.55 for 32 nodes, so some
    // points can fall outside, where neither mesh may cover them.
    const float half = GetParam().n * kSpacing / 2;
    std::uniform_real_distribution<float> d(-half, half);
    for (int i = 0; i < 400; ++i) {
        const Vector3 p{d(rng), d(rng), 0};
        const int original = Coverage(both.part, p);
        // The marching squares must not overlap themselves, or they would be no measure for the
        // merged mesh.
        ASSERT_LE(original, 1);
        ASSERT_EQ(Coverage(both.render, p), original) << "at " << p.x << ", " << p.y;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ground, RenderMesh,
    testing::Values(Carving{"Fresh", 24, [](DensityMap&) {}},
                    Carving{"OneCut", 32, [](DensityMap& m) { m.CutCircle({0.2f, -0.1f}, 0.9f); }},
                    Carving{"Emptied", 12, [](DensityMap& m) { m.Fill(0); }},
                    Carving{"Slot", 32,
                            [](DensityMap& m) { m.CutRectangle({-1.2f, 0.4f}, {1.0f, 0.9f}, {1.2f, 0.1f}, {-1.0f, -0.4f}); }},
                    Carving{"Strokes", 40,
                            [](DensityMap& m) {
                                // Twelve circles from x = -1.8 to 1.5, in turn 0.5 above and below
                                // the middle.
                                for (int i = 0; i < 12; ++i) m.CutCircle({-1.8f + 0.3f * float(i), (i % 2 ? 0.5f : -0.5f)}, 0.45f);
                            }},
                    // Ground on the outer ring as well, which the game never makes: the plain build.
                    Carving{"GroundToTheEdge", 20,
                            [](DensityMap& m) {
                                // The fixed seed gives the same ground on each run.
                                std::mt19937 rng(5);
                                for (int x = 0; x < m.width(); ++x)
                                    for (int y = 0; y < m.height(); ++y)
                                        m.at(x, y) = std::uniform_real_distribution<float>(0, 1.4f)(rng);
                            }},
                    // Blocks of repeated columns, each block a step up or down with a soft top
                    // node: rectangles and row runs carried across the repeats and ended at
                    // each step; one block holds a density that is not a number, which repeats
                    // nothing.
                    Carving{"Terraces", 40,
                            [](DensityMap& m) {
                                for (int x = 1; x < m.width() - 1; ++x) {
                                    // Blocks of five columns with their tops at rows 6, 11, 16 and
                                    // 21, then 6 again. The density of the top node goes through
                                    // 0.85, 0.75 and 0.65 from block to block.
                                    const int top = 6 + ((x - 1) / 5 % 4) * 5;
                                    for (int y = 1; y < m.height() - 1; ++y)
                                        m.at(x, y) = y < top ? 1.0f : (y == top ? 0.85f - 0.1f * float((x - 1) / 5 % 3) : 0.0f);
                                    // Block 5 is x = 26 to 30 with its top at row 11, so the value
                                    // lands in row 14, above the ground. It is unequal even to
                                    // itself, so comparing two of these columns by value finds a
                                    // difference.
                                    if ((x - 1) / 5 == 5) m.at(x, top + 3) = std::numeric_limits<float>::quiet_NaN();
                                    // The two zeros compare equal but differ in their bits, so
                                    // these columns are the same by value and not by memory.
                                    if ((x - 1) / 5 == 6) m.at(x, 3) = x % 2 ? -0.0f : 0.0f;
                                }
                            }},
                    Carving{"Speckled", 20,
                            [](DensityMap& m) {
                                // The loops leave out the outer ring, which stays as Fresh made
                                // it, unlike in GroundToTheEdge.
                                std::mt19937 rng(3);
                                for (int x = 1; x < m.width() - 1; ++x)
                                    for (int y = 1; y < m.height() - 1; ++y)
                                        m.at(x, y) = std::uniform_real_distribution<float>(0, 1)(rng);
                            }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RenderMesh, ABigRegionCutOnceDrawsInAFewHundredQuadsNotAHundredThousandTriangles) {
    DensityMap map = Fresh(256);
    map.CutCircle({0, 0}, 256 * kSpacing / 4);
    TerrainMesher m;
    m.GenerateMesh(map, kSpacing);
    // 255 by 255 squares with two triangles for a full one make about 130,000, less the hole and
    // the margin.
    EXPECT_GT(m.triangleCount(), 100000);
    // Four times what a polygon triangulator needs for the same outline (369).
    EXPECT_LE(m.renderTriangleCount(), 4 * 369);
}

} // namespace

namespace {

// The ground's view hands the renderer the merged mesh, rebuilt with every cut.
TEST(TerrainViewMesh, TheRendererGetsTheMergedMeshAfterEachCut) {
    // The variable does not get in the way of game::RegionGenerator below: a name in front of ::
    // is looked up among namespaces and types, not variables.
    testing_support::TestGame game;
    game::RegionGenerator* region = nullptr;
    engine::World::Get().Build([&] {
        engine::GameObject& g = engine::GameObject::Create("Region");
        g.AddComponent<engine::PolygonCollider2D>();
        g.AddComponent<game::MeshGenerator>();
        g.AddComponent<game::TerrainView>();
        region = &g.AddComponent<game::RegionGenerator>();
        region->width = 80;
        region->height = 60;
    });
    game.Frames(1);
    // The test adds no MeshRenderer itself, so the region's own setup has to bring one.
    auto* renderer = region->GetComponent<engine::MeshRenderer>();
    const game::MeshGenerator& mesh = *region->GetComponent<game::MeshGenerator>();
    ASSERT_NE(renderer, nullptr);
    auto check = [&] {
        EXPECT_EQ(renderer->triangles.size(), mesh.renderTriangles().size());
        // A region's mesh starts with its outlines' points, and the outlines are drawn through them.
        EXPECT_TRUE(mesh.mesher().renderVerticesStartWithPaths());
        EXPECT_EQ(renderer->vertices.size(), mesh.renderVertices().size());
        // Asserted, because the loop below reads path(o) of the mesher for each outline the
        // renderer has.
        ASSERT_EQ(renderer->outlines.size(), size_t(mesh.outlineCount()));
        for (size_t o = 0; o < renderer->outlines.size(); ++o) {
            const auto path = mesh.mesher().path(int(o));
            ASSERT_EQ(renderer->outlines[o].size(), path.size());
            for (size_t k = 0; k < path.size(); ++k)
                EXPECT_EQ(renderer->vertices[size_t(renderer->outlines[o][k])], path[k]);
        }
        // Both sizes count indices, so the merged mesh must have less than a tenth of the
        // triangles.
        EXPECT_LT(renderer->triangles.size() * 10, mesh.triangles().size());
    };
    check();
    region->Cut({0.5f, 0.2f, 0}, 1.2f);
    // No frame is stepped after the cut, so the renderer has to be up to date by the time Cut
    // returns.
    check();
}

} // namespace
