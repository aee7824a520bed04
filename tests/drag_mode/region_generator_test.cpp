/*
 * Runs whole ground regions in a test world and checks that density map, mesh, collider, stamps
 * and obstacle sets stay in step. A helper assembles the region object with its collider and mesh
 * generator, and a frame must then pass before the tests look at the result. Later cuts go through
 * the region, which updates the map and rebuilds the mesh and collider paths when something
 * changed. The level number hook and the content root are global, so the fixture sets or restores
 * them around each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <unistd.h>

#include "drag_mode/mesh_generator.hpp"
#include "drag_mode/obstacle_set.hpp"
#include "drag_mode/region_generator.hpp"
#include "drag_mode/stamp.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/circle_collider2d.hpp"
#include "engine/physics/physics2d.hpp"
#include "engine/physics/polygon_collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "support/test_game.hpp"
#include "support/error_rule.hpp"

namespace {

using engine::GameObject;
using engine::Vector2;
using game::DensityMap;
using game::MeshGenerator;
using game::ObstacleSet;
using game::RegionGenerator;
using game::Stamp;

class Region : public ::testing::Test {
protected:
    testing_support::TestGame game;

    void SetUp() override {
        engine::Physics2D::Reset();
        // A fixed level number makes the choice of obstacles repeatable; tests that need another
        // one replace the hook.
        RegionGenerator::ActiveLevelNumber = [] { return 7; };
    }
    void TearDown() override {
        RegionGenerator::ActiveLevelNumber = nullptr;
        // The test with the broken obstacle file points the root at a temporary folder, so it is
        // put back here even if that test stops early.
        engine::Resources::SetContentRoot(LINKMOJI_CONTENT_DIR);
    }

    // A region of nx x ny nodes `scale` apart at `at`; `extra` adds children before it wakes.
    static RegionGenerator& Make(Vector2 at, int nx = 30, int ny = 20, float scale = 0.1f,
                                 const std::function<void(GameObject&)>& extra = {}) {
        RegionGenerator* out = nullptr;
        // Everything is configured inside the callback, because size, scale and the changes made
        // by extra have to be in place before the region wakes.
        engine::World::Get().Build([&] {
            GameObject& g = GameObject::Create("Region");
            g.transform().SetPosition({at.x, at.y, 0});
            g.AddComponent<engine::PolygonCollider2D>();
            g.AddComponent<MeshGenerator>();
            auto& r = g.AddComponent<RegionGenerator>();
            r.width = nx;
            r.height = ny;
            r.scale = scale;
            // An empty std::function converts to false, so callers may leave extra out.
            if (extra) extra(g);
            out = &r;
        });
        return *out;
    }
    static MeshGenerator& MeshOf(RegionGenerator& r) { return *r.GetComponent<MeshGenerator>(); }
    static engine::PolygonCollider2D& ColliderOf(RegionGenerator& r) {
        return *r.GetComponent<engine::PolygonCollider2D>();
    }
};

TEST_F(Region, StartsSolidInsideAMarginAndGivesItsColliderOnePathPerOutline) {
    RegionGenerator& r = Make({3, -2});
    game.Frames(1);
    // Thirty nodes have 29 gaps between them, so half the grid's extent is 29 * 0.1 / 2 = 1.45.
    EXPECT_EQ(r.offset.x, 29 * 0.1f / 2);
    EXPECT_EQ(r.offset.z, -0.1f);
    EXPECT_EQ(r.map.at(0, 5), 0.0f);
    EXPECT_EQ(r.map.at(29, 19), 0.0f);
    EXPECT_EQ(r.map.at(1, 1), 1.0f);
    // The grid is centred on the region: its middle node column sits under the region's x.
    EXPECT_NEAR(r.map.NodePosition(0, 0).x + r.offset.x, 3.0f, 1e-5f);
    EXPECT_NEAR(r.map.NodePosition(0, 0).y + r.offset.y, -2.0f, 1e-5f);

    MeshGenerator& mesh = MeshOf(r);
    ASSERT_EQ(mesh.outlineCount(), 1);
    auto& collider = ColliderOf(r);
    ASSERT_EQ(collider.pathCount(), 1);
    const auto path = collider.GetPath(0);
    const auto line = mesh.outline(0);
    // The outline repeats its first vertex at the end and the collider path does not, hence one
    // point fewer.
    ASSERT_EQ(path.size(), line.size() - 1);
    for (size_t i = 0; i < path.size(); ++i) {
        EXPECT_EQ(path[i].x, mesh.vertices()[size_t(line[i])].x);
        EXPECT_EQ(path[i].y, mesh.vertices()[size_t(line[i])].y);
    }
}

TEST_F(Region, CutsAtWorldPositionsAndRebuildsOnlyWhenTheGroundChanged) {
    RegionGenerator& r = Make({3, -2});
    game.Frames(1);
    const int builds = MeshOf(r).buildCount();
    const Vector2 node = r.map.NodePosition(10, 8);
    // The cut is centred on node (10, 8). Node (15, 8) is 5 * 0.1 = 0.5 away, just beyond the
    // radius of 0.45, and so remains solid.
    EXPECT_TRUE(r.Cut({node.x, node.y, 0}, 0.45f));
    EXPECT_EQ(r.map.at(10, 8), 0.0f);
    EXPECT_EQ(r.map.at(15, 8), 1.0f);
    // The hole lies wholly inside the ground, so its rim is a second outline beside the outer one.
    EXPECT_EQ(MeshOf(r).outlineCount(), 2);
    EXPECT_EQ(ColliderOf(r).pathCount(), 2);
    EXPECT_EQ(MeshOf(r).buildCount(), builds + 1);
    // An identical cut lowers no node, so the region returns false and skips the costly rebuild.
    EXPECT_FALSE(r.Cut({node.x, node.y, 0}, 0.45f));
    EXPECT_EQ(MeshOf(r).buildCount(), builds + 1);
}

// MakeEmpty is set through extra so that even the first build is held back; setting it after the
// region woke would be too late for a build count of 0.
TEST_F(Region, MakeEmptyCutsTheGroundButBuildsNothingAndKeepsTheColliderOff) {
    RegionGenerator& r =
        Make({0, 0}, 30, 20, 0.1f, [](GameObject& g) { g.GetComponent<MeshGenerator>()->MakeEmpty = true; });
    game.Frames(1);
    EXPECT_TRUE(r.Cut({0, 0, 0}, 0.5f));
    // Node (14, 10) lies at (-0.05, 0.05), about 0.07 from the centre, so its density falls to
    // roughly 0.14.
    EXPECT_LT(r.map.at(14, 10), 0.5f);
    EXPECT_EQ(r.map.at(2, 2), 1.0f);
    EXPECT_EQ(MeshOf(r).buildCount(), 0);
    EXPECT_TRUE(MeshOf(r).vertices().empty());
    EXPECT_FALSE(ColliderOf(r).enabled());
    EXPECT_FALSE(ColliderOf(r).handle());
}

// Adds a round and a turned rectangular stamp as children, then recomputes the expected density of
// each node from a fresh map and both shapes.
TEST_F(Region, StampsCutTheirShapesWhenTheLevelStarts) {
    GameObject* round = nullptr;
    GameObject* slot = nullptr;
    RegionGenerator& r = Make({0, 0}, 60, 40, 0.1f, [&](GameObject& g) {
        round = &GameObject::Create("Round", g);
        round->transform().SetLocalPosition({-1.5f, 0, 0});
        round->AddComponent<Stamp>().radius = 0.8f;
        slot = &GameObject::Create("Slot", g);
        slot->transform().SetLocalPosition({1.2f, 0.1f, 0});
        slot->transform().SetLocalRotation(45);
        auto& s = slot->AddComponent<Stamp>();
        s.cutterType = Stamp::CutterType::Rectangle;
        s.size = {2, 1};
    });
    game.Frames(1);
    // An uncut map with the same origin supplies the starting densities, including the empty
    // margin.
    const DensityMap before = [&] {
        DensityMap m(60, 40, 0.1f);
        m.SetOrigin(r.map.origin());
        m.FillSolidWithMargin();
        return m;
    }();
    Stamp& rect = *slot->GetComponent<Stamp>();
    int cleared = 0;
    for (int x = 0; x < 60; ++x)
        for (int y = 0; y < 40; ++y) {
            const Vector2 p = r.map.NodePosition(x, y);
            const float d = Vector2::Distance(p, {-1.5f, 0});
            float want = before.at(x, y);
            // Inside the circle the density is the relative distance; the rectangle then sets 0,
            // which no minimum can lower further, so the order of the two stamps does not matter.
            if (d < 0.8f) want = std::min(want, d / 0.8f);
            if (DensityMap::RectangleContains(rect.leftTop(), rect.rightTop(), rect.rightBottom(), rect.leftBottom(),
                                              p)) {
                want = 0;
                ++cleared;
            }
            EXPECT_FLOAT_EQ(r.map.at(x, y), want) << x << "," << y;
        }
    EXPECT_GT(cleared, 20);
    // One outline surrounds the ground and one runs round each hole. The stamps are far enough
    // apart that their holes do not merge.
    EXPECT_EQ(MeshOf(r).outlineCount(), 3);
}

// A stamp of size 2 x 1 reaches 0.7 and 0.35 from its centre, which is half of each side times
// 0.7.
TEST_F(Region, StampCornersSpanSevenTenthsOfTheSizeTurnedWithTheStamp) {
    GameObject& g = GameObject::Create("Stamp");
    g.transform().SetPosition({1, 2, 0});
    auto& s = g.AddComponent<Stamp>();
    s.size = {2, 1};
    EXPECT_EQ(s.leftTop(), (Vector2{1 - 0.7f, 2 + 0.35f}));
    EXPECT_EQ(s.rightBottom(), (Vector2{1 + 0.7f, 2 - 0.35f}));
    // The corners follow the current transform: turned by 90 degrees, the right-top offset (0.7,
    // 0.35) becomes (-0.35, 0.7).
    g.transform().SetLocalRotation(90);
    EXPECT_NEAR(s.rightTop().x, 1 - 0.35f, 1e-5f);
    EXPECT_NEAR(s.rightTop().y, 2 + 0.7f, 1e-5f);
    EXPECT_NEAR(s.leftBottom().x, 1 + 0.35f, 1e-5f);
    EXPECT_NEAR(s.leftBottom().y, 2 - 0.7f, 1e-5f);
}

// Ties the drawn ground to the physics: the ball is stopped by the collider, so its resting height
// shows where the carved floor really is.
TEST_F(Region, ABallDroppedIntoACarvedHoleRestsOnItsFloor) {
    RegionGenerator& r = Make({0, 0}, 40, 40, 0.1f);
    game.Frames(1);
    r.Cut({0, 0, 0}, 1.0f);
    GameObject& ball = GameObject::Create("Ball");
    ball.transform().SetPosition({0, 0.2f, 0});
    ball.AddComponent<engine::Rigidbody2D>();
    ball.AddComponent<engine::CircleCollider2D>().radius = 0.1f;
    // Leaves time for the ball to fall from 0.2 and settle at about -0.6, its radius above the
    // floor at -0.7.
    game.Seconds(2);
    // The visible hole has radius 0.7 of the cut's.
    EXPECT_NEAR(ball.transform().position().y, -0.7f + 0.1f, 0.05f);
}

TEST_F(Region, TheSameLevelAlwaysPlacesTheSameObstacles) {
    // Builds a region at height y and returns the name of the set it placed, so that choices can
    // be compared as strings.
    auto placed = [&](float y) {
        RegionGenerator& r =
            Make({0, y}, 30, 20, 0.1f, [](GameObject& g) { g.GetComponent<RegionGenerator>()->randomObstacle = true; });
        game.Frames(1);
        EXPECT_EQ(r.obstacleSets.size(), 4u);
        GameObject* set = r.placedObstacles();
        EXPECT_TRUE(set);
        // Returns early instead of using a fatal assertion, which gtest allows only in functions
        // returning void.
        if (!set) return std::string();
        EXPECT_EQ(set->transform().parent(), &r.transform());
        EXPECT_GT(set->transform().childCount(), 0);
        return set->name;
    };
    const std::string first = placed(3.7f);
    // Heights 3.7 and 3.2 both have 3 as their integer part, and the level is still 7, so the
    // choice must repeat.
    EXPECT_EQ(placed(3.2f), first); // the same integer part of the height
    std::set<std::string> seen;
    for (int level = 0; level < 12; ++level) {
        // The level is captured by value, since the hook outlives this round of the loop.
        RegionGenerator::ActiveLevelNumber = [level] { return level; };
        seen.insert(placed(0));
    }
    // Guards against a choice that ignores the level. It asks only for two different sets in
    // twelve levels, not for each set to turn up.
    EXPECT_GT(seen.size(), 1u);
}

// First calls the loader directly with three kinds of broken file, then lets a region meet the
// last of them: the region must log the error and still build its ground.
TEST_F(Region, ABrokenObstacleFileIsReportedAndTheRegionGoesWithoutObstacles) {
    const auto dir = std::filesystem::temp_directory_path() / ("linkmoji_prebuilds_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "Prebuilds");
    std::ofstream(dir / "Prebuilds" / "a.json")
        << R"({"name": "Fine", "pieces": [{"shape": "circle", "radius": 0.2}]})";
    // The valid a.json beside it shows that one bad file makes the whole load fail.
    std::ofstream(dir / "Prebuilds" / "b.json") << R"({"name": "Bad", "pieces": [{"shape": "triangle"}]})";
    engine::Resources::SetContentRoot(dir);
    try {
        ObstacleSet::LoadAll("Prebuilds");
        ADD_FAILURE() << "no error";
    } catch (const engine::ContentError& e) {
        EXPECT_EQ(e.File(), "Prebuilds/b.json");
        // The place is a path into the JSON, here the shape of the first piece.
        EXPECT_EQ(e.Place(), "field /pieces/0/shape");
    }
    // Opening the file again replaces its contents. This version is well-formed but has a negative
    // side; the next one breaks off in the middle of a value.
    std::ofstream(dir / "Prebuilds" / "b.json") << R"({"name": "Bad", "pieces": [{"shape": "box", "size": [1, -2]}]})";
    EXPECT_THROW(ObstacleSet::LoadAll("Prebuilds"), engine::ContentError);
    std::ofstream(dir / "Prebuilds" / "b.json") << R"({"name": "Bad", "pieces": [ {"shape": )";
    EXPECT_THROW(ObstacleSet::LoadAll("Prebuilds"), engine::ContentError);

    // Declared before the region is made, so that it is already in force when the loading error is
    // logged.
    testing_support::ExpectedError notLoaded("obstacle sets not loaded: content file \"Prebuilds/b.json\"", 1);
    RegionGenerator& r =
        Make({0, 0}, 30, 20, 0.1f, [](GameObject& g) { g.GetComponent<RegionGenerator>()->randomObstacle = true; });
    game.Frames(1);
    EXPECT_EQ(r.placedObstacles(), nullptr);
    EXPECT_TRUE(engine::Log::Contains("Prebuilds/b.json"));
    // A single outline means the solid ground was built as usual, without holes.
    EXPECT_EQ(MeshOf(r).outlineCount(), 1);
    std::filesystem::remove_all(dir);
}

} // namespace
