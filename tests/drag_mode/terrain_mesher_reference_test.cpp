// The quick ground build against the plain one on many grids: the same vertices, triangles,
// checked vertices, outlines, collider paths and walls, exactly.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "drag_mode/terrain/density_map.hpp"
#include "drag_mode/terrain/terrain_mesher.hpp"
#include "reference_mesher.hpp"

namespace {
using engine::Vector2;
using engine::Vector3;
using game::DensityMap;
using game::TerrainMesher;

constexpr float kSpacing = 0.1f;

DensityMap Fresh(int nx, int ny) {
    DensityMap map(nx, ny, kSpacing);
    map.SetOrigin({-(nx - 1) * kSpacing / 2, -(ny - 1) * kSpacing / 2});
    map.FillSolidWithMargin();
    return map;
}

// Everything a build gives, compared one to one; the first difference is reported.
void ExpectSameAsReference(const DensityMap& map, TerrainMesher& quick) {
    testing_support::ReferenceMesher plain;
    plain.GenerateMesh(map, kSpacing);
    // The caller's map changes after the build (the next cut); what the build made must not.
    DensityMap changing = map;
    quick.GenerateMesh(changing, kSpacing);
    changing.Fill(0.5f);

    ASSERT_EQ(quick.outlineCount(), int(plain.outlines.size()));
    for (int o = 0; o < quick.outlineCount(); ++o) {
        const auto line = quick.outline(o);
        ASSERT_EQ(std::vector<int>(line.begin(), line.end()), plain.outlines[size_t(o)]) << "outline " << o;
        const auto path = quick.path(o);
        ASSERT_EQ(path.size(), plain.paths[size_t(o)].size()) << "path " << o;
        for (size_t k = 0; k < path.size(); ++k) {
            // Bit for bit: the physics and the replays depend on these very numbers.
            ASSERT_EQ(path[k].x, plain.paths[size_t(o)][k].x) << "path " << o << " point " << k;
            ASSERT_EQ(path[k].y, plain.paths[size_t(o)][k].y) << "path " << o << " point " << k;
        }
    }
    ASSERT_EQ(std::vector<Vector3>(quick.wallVertices().begin(), quick.wallVertices().end()), plain.wallVertices);
    ASSERT_EQ(std::vector<int>(quick.wallTriangles().begin(), quick.wallTriangles().end()), plain.wallTriangles);
    ASSERT_EQ(std::vector<Vector3>(quick.vertices().begin(), quick.vertices().end()), plain.vertices);
    ASSERT_EQ(std::vector<int>(quick.triangles().begin(), quick.triangles().end()), plain.triangles);
    for (int v = 0; v < int(plain.vertices.size()); ++v)
        ASSERT_EQ(quick.IsChecked(v), plain.checkedVertices.count(v) == 1) << "vertex " << v;
}

struct Grid {
    const char* name;
    int nx, ny;
    // Carves or fills the map from a random generator.
    void (*make)(DensityMap&, std::mt19937&);
};

void Carve(DensityMap& map, std::mt19937& rng) {
    const float w = map.width() * kSpacing / 2, h = map.height() * kSpacing / 2;
    std::uniform_real_distribution<float> px(-w, w), py(-h, h), pr(0.05f, 0.35f * std::min(w, h) + 0.1f);
    for (int i = 0; i < 10; ++i) map.CutCircle({px(rng), py(rng)}, pr(rng));
    const Vector2 c{px(rng), py(rng)};
    map.CutRectangle(c + Vector2{-0.6f, 0.2f}, c + Vector2{0.5f, 0.4f}, c + Vector2{0.6f, -0.2f}, c + Vector2{-0.5f, -0.4f});
}

// Random densities inside the margin: saddles, single solid nodes, islands in holes.
void Speckle(DensityMap& map, std::mt19937& rng) {
    std::uniform_real_distribution<float> d(0, 1);
    for (int x = 1; x + 1 < map.width(); ++x)
        for (int y = 1; y + 1 < map.height(); ++y) map.at(x, y) = d(rng);
}

// Solid and empty nodes only, in a checkerboard-ish pattern: saddle squares everywhere.
void Binary(DensityMap& map, std::mt19937& rng) {
    std::bernoulli_distribution solid(0.5);
    for (int x = 1; x + 1 < map.width(); ++x)
        for (int y = 1; y + 1 < map.height(); ++y) map.at(x, y) = solid(rng) ? 1.0f : 0.0f;
}

// Ground on the outer ring too, which the game never makes but the mesher accepts.
void GroundToTheEdge(DensityMap& map, std::mt19937& rng) {
    std::uniform_real_distribution<float> d(0, 1);
    for (int x = 0; x < map.width(); ++x)
        for (int y = 0; y < map.height(); ++y) map.at(x, y) = d(rng) < 0.6f ? 1.0f : d(rng);
}

// Densities exactly at the iso level and just around it: crossings on the nodes themselves.
void OnTheLevel(DensityMap& map, std::mt19937& rng) {
    const float levels[] = {0.0f, 0.69999f, 0.7f, 0.70001f, 1.0f};
    std::uniform_int_distribution<int> pick(0, 4);
    for (int x = 1; x + 1 < map.width(); ++x)
        for (int y = 1; y + 1 < map.height(); ++y) map.at(x, y) = levels[pick(rng)];
}

// Solid and empty bars along the columns and the rows, one to three nodes thick: outlines of
// long straight runs, whose two ends are walked at once and meet inside a run, and loops of
// four crossings around a single node.
void Bars(DensityMap& map, std::mt19937& rng) {
    const int nx = map.width(), ny = map.height();
    std::uniform_int_distribution<int> px(1, nx - 2), py(1, ny - 2), thick(1, 3), length(1, std::max(nx, ny));
    std::bernoulli_distribution along(0.5), solid(0.5);
    for (int i = 0; i < 12; ++i) {
        const int x0 = px(rng), y0 = py(rng), t = thick(rng), n = length(rng);
        const bool columns = along(rng);
        const float d = solid(rng) ? 1.0f : 0.0f;
        for (int a = 0; a < (columns ? t : n); ++a)
            for (int b = 0; b < (columns ? n : t); ++b)
                if (x0 + a < nx - 1 && y0 + b < ny - 1) map.at(x0 + a, y0 + b) = d;
    }
}

class AgainstReference : public testing::TestWithParam<Grid> {};

TEST_P(AgainstReference, TheQuickBuildGivesExactlyThePlainOnesMeshOutlinesAndPaths) {
    const Grid& g = GetParam();
    TerrainMesher quick; // one mesher for every round: buffers kept between builds must not leak
    for (unsigned seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 rng(seed);
        DensityMap map = Fresh(g.nx, g.ny);
        g.make(map, rng);
        ExpectSameAsReference(map, quick);
        if (HasFatalFailure()) return;
    }
}

// Heights around the 64-node words the build packs each column into.
INSTANTIATE_TEST_SUITE_P(
    Grids, AgainstReference,
    testing::Values(Grid{"Carved40x30", 40, 30, Carve}, Grid{"Carved24x64", 24, 64, Carve},
                    Grid{"Carved20x65", 20, 65, Carve}, Grid{"Carved12x130", 12, 130, Carve},
                    Grid{"Carved3x3", 3, 3, Carve}, Grid{"Speckled30x70", 30, 70, Speckle},
                    Grid{"Binary33x66", 33, 66, Binary}, Grid{"Binary4x4", 4, 4, Binary},
                    Grid{"GroundToTheEdge20x20", 20, 20, GroundToTheEdge},
                    Grid{"OnTheLevel25x25", 25, 25, OnTheLevel}, Grid{"Bars40x70", 40, 70, Bars},
                    Grid{"Bars9x9", 9, 9, Bars}),
    [](const auto& info) { return std::string(info.param.name); });

// A region carved by many strokes and rebuilt after each, as a player's finger does it.
TEST(AgainstReference, EveryRebuildAlongAStrokeMatches) {
    DensityMap map = Fresh(56, 40);
    TerrainMesher quick;
    for (int i = 0; i < 30; ++i) {
        map.CutCircle({-2.6f + 0.18f * float(i), 1.5f - 0.1f * float(i)}, 0.5f);
        ExpectSameAsReference(map, quick);
        if (HasFatalFailure()) return;
    }
}

} // namespace
