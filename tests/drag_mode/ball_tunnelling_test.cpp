// Balls against the ground at its thinnest: a wall the carving tool leaves between two channels,
// hit at the fastest a ball can fall in any level, and a floor carved away under resting balls.
// One physics step at that speed moves a ball several times its own size and a hundred times
// the wall's thickness, so only swept collision keeps it out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "drag_mode/ball.hpp"
#include "drag_mode/drag_level.hpp"
#include "drag_mode/drag_level_builder.hpp"
#include "drag_mode/mesh_generator.hpp"
#include "drag_mode/region_generator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/circle_collider2d.hpp"
#include "engine/physics/physics2d.hpp"
#include "engine/physics/polygon_collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "support/test_game.hpp"

namespace {

using engine::GameObject;
using engine::Vector2;
using game::DragLevel;
using game::RegionGenerator;

// The carving tool's radius in the drag scene.
constexpr float kToolRadius = 0.35f;
constexpr float kGravity = 9.81f;
// How far from a row or column of nodes the tool's centre passes to leave it a hair of ground.
constexpr float kGap = kToolRadius * 0.7f + 0.0004f;

// The fastest any ball can go: falling freely from the highest ball of any level to its goal's floor.
float TopSpeed() {
    const DragLevel::LoadResult all = DragLevel::LoadAll("drag_levels");
    float drop = 0;
    for (const DragLevel& level : all.levels)
        for (const auto& group : level.balls)
            for (Vector2 p : level.BallPositions(group)) drop = std::max(drop, p.y - level.floorY());
    return std::sqrt(2 * kGravity * drop);
}

class Tunnelling : public ::testing::Test {
protected:
    testing_support::TestGame game;

    void SetUp() override { engine::Physics2D::Reset(); }

    // A region the size of a level's, 56 x 40 nodes 0.1 apart, centred on the origin.
    RegionGenerator& Region() {
        RegionGenerator* out = nullptr;
        engine::World::Get().Build([&] {
            GameObject& g = GameObject::Create("Region");
            g.AddComponent<engine::PolygonCollider2D>();
            g.AddComponent<game::MeshGenerator>();
            out = &g.AddComponent<RegionGenerator>();
        });
        game.Frames(1);
        return *out;
    }

    // A stroke of the tool from a to b, one cut every 0.02 units as a finger moving at 1 unit/s.
    static void Stroke(RegionGenerator& r, Vector2 a, Vector2 b) {
        const int n = std::max(1, int(std::ceil(Vector2::Distance(a, b) / 0.02f)));
        for (int i = 0; i <= n; ++i) {
            const Vector2 p = Vector2::Lerp(a, b, float(i) / float(n));
            r.Cut({p.x, p.y, 0}, kToolRadius);
        }
    }

    // A ball as the levels make them, awake, at its smallest (the easiest to slip through).
    GameObject& MakeBall(Vector2 at, float scale) {
        GameObject* out = nullptr;
        engine::World::Get().Build([&] {
            GameObject& go = GameObject::Create("Ball");
            go.tag = "Ball";
            go.transform().SetPosition({at.x, at.y, 0});
            game::DragLevelBuilder::AddBallPhysics(go);
            go.AddComponent<game::Ball>().isPreactive = true;
            out = &go;
        });
        out->transform().SetLocalScale({scale, scale, 1});
        game.Frames(1);
        return *out;
    }
};

// Thickness of the solid ground around x along the node row nearest y = 0 (a wall), or with
// `floor` around y = 0.35 along the node column nearest x (a floor), from the iso crossings.
float WallThickness(const RegionGenerator& r, float at, bool floor = false) {
    const game::DensityMap& m = r.map;
    const float iso = game::TerrainMesher::isoLevel;
    const int line = floor ? int(std::lround((at - m.origin().x) / m.spacing())) : m.height() / 2;
    const int count = floor ? m.height() : m.width();
    auto density = [&](int i) { return floor ? m.at(line, i) : m.at(i, line); };
    auto position = [&](int i) { return floor ? m.NodePosition(line, i).y : m.NodePosition(i, line).x; };
    const float centre = floor ? 0.35f : at;
    float best = 0;
    for (int i = 1; i + 1 < count; ++i) {
        if (density(i) < iso || std::fabs(position(i) - centre) > 0.15f) continue;
        int lo = i, hi = i;
        while (density(lo - 1) >= iso) --lo;
        while (density(hi + 1) >= iso) ++hi;
        auto cross = [&](int solid, int empty) {
            return (iso - density(solid)) / (density(empty) - density(solid)) * m.spacing();
        };
        best = float(hi - lo) * m.spacing() + cross(lo, lo - 1) + cross(hi, hi + 1);
    }
    return best;
}

struct Shot {
    float speedShare; // of the top speed
    float degrees;    // below the horizontal, towards the wall
};

TEST_F(Tunnelling, ABallAtTopSpeedNeverPassesTheThinnestWallTheToolLeaves) {
    const float top = TopSpeed();
    ASSERT_GT(top, 12.0f) << "the tallest levels drop balls about 16 units";
    // Channels either side of the node column at x = 0.05, so far from it that it keeps a density
    // a hair over the iso level while its neighbours fall under it. Carving cannot leave less.
    const float wallX = 0.05f, gap = kGap;
    const std::vector<Shot> shots = {{1.0f, 0}, {1.0f, 30}, {1.0f, 60}, {1.0f, 80}, {0.5f, 0},
                                     {0.5f, 45}, {0.25f, 20}, {1.5f, 0}, {1.5f, 45}};
    RegionGenerator& r = Region();
    Stroke(r, {wallX - gap, 1.9f}, {wallX - gap, -1.4f});
    Stroke(r, {wallX + gap, 1.9f}, {wallX + gap, -1.4f});
    const float thickness = WallThickness(r, wallX);
    ASSERT_GT(thickness, 0.0f) << "the wall must still stand";
    ASSERT_LT(thickness, 0.005f) << "the wall should be a sliver";
    for (const Shot& shot : shots) {
        SCOPED_TRACE("speed " + std::to_string(shot.speedShare) + " of the top, " + std::to_string(shot.degrees) + " degrees");
        for (int side : {-1, 1}) {
            GameObject& ball = MakeBall({wallX + side * gap, 0.8f}, 0.1f);
            auto* body = ball.GetComponent<engine::Rigidbody2D>();
            const float a = shot.degrees * engine::Mathf::Deg2Rad, v = shot.speedShare * top;
            body->SetVelocity({-side * v * std::cos(a), -v * std::sin(a)});
            float closest = 1e9f;
            for (int f = 0; f < 60; ++f) {
                game.Frames(1);
                const Vector2 p = body->position();
                ASSERT_LT(side * (wallX - p.x), 0.0f) << "passed the wall at frame " << f << ", at " << p.x << ", " << p.y;
                closest = std::min(closest, std::fabs(p.x - wallX));
            }
            // It did reach the wall: its centre came within its diameter (0.1) of it; swept
            // collision may halt a very fast ball a little short of touching.
            EXPECT_LT(closest, 0.1f);
            engine::World::Get().DestroyNow(&ball);
        }
    }
}

// A heap of balls rests on a floor; the floor is carved from below to a sliver, and then away.
TEST_F(Tunnelling, BallsRestingOnGroundCarvedAwayBeneathThemNeverSinkIntoIt) {
    RegionGenerator& r = Region();
    // A pit for the heap, and a cavity under it reached from the side. The pit's floor stands on
    // the node row at y = 0.35.
    const float floorRow = 0.35f, floorTop = floorRow + kGap - kToolRadius * 0.7f;
    Stroke(r, {-1.2f, 1.9f}, {-1.2f, floorRow + kGap});
    Stroke(r, {-1.2f, floorRow + kGap}, {1.2f, floorRow + kGap});
    Stroke(r, {1.2f, -0.6f}, {-1.2f, -0.6f});
    engine::Random::InitState(5);
    std::vector<GameObject*> balls;
    for (int i = 0; i < 30; ++i)
        balls.push_back(&MakeBall({-1.0f + 0.07f * float(i), 1.2f + 0.1f * float(i % 3)}, engine::Random::Range(0.1f, 0.2f)));
    game.Seconds(3); // settle
    auto lowest = [&] {
        float y = 1e9f;
        for (GameObject* b : balls) y = std::min(y, b->GetComponent<engine::Rigidbody2D>()->position().y);
        return y;
    };
    ASSERT_GT(lowest(), floorTop) << "the heap should rest on the pit's floor";

    // Dig upwards from the cavity under the pit until only a hair of ground holds the heap,
    // checking every frame that no ball drops below the floor's top.
    const float sliver = floorRow - kGap;
    for (float y = -0.6f; y < sliver; y += 0.01f) {
        Stroke(r, {-1.2f, y}, {1.2f, y});
        game.Frames(1);
        ASSERT_GT(lowest(), floorTop - 0.02f) << "a ball sank into the floor while it was carved to " << y;
    }
    Stroke(r, {-1.2f, sliver}, {1.2f, sliver});
    game.Seconds(2);
    ASSERT_LT(WallThickness(r, 0.05f, true), 0.005f) << "the floor should be a sliver";
    EXPECT_GT(lowest(), floorTop - 0.02f) << "the heap should still rest on the sliver of floor";

    // Through the floor: the heap drops into the cavity and rests on its floor, not in it.
    Stroke(r, {-0.3f, floorRow}, {0.3f, floorRow});
    game.Seconds(3);
    const float cavityFloor = -0.6f - kToolRadius * 0.7f;
    EXPECT_LT(lowest(), floorTop - 0.3f) << "the heap should have fallen through the opening";
    EXPECT_GT(lowest(), cavityFloor) << "a ball sank into the cavity's floor";
    for (GameObject* b : balls) {
        const Vector2 p = b->GetComponent<engine::Rigidbody2D>()->position();
        const Vector2 node = (p - r.map.origin()) / r.map.spacing();
        const int x = int(std::lround(node.x)), y = int(std::lround(node.y));
        ASSERT_TRUE(x >= 0 && y >= 0 && x < r.map.width() && y < r.map.height()) << p.x << ", " << p.y;
        EXPECT_LT(r.map.at(x, y), game::TerrainMesher::isoLevel) << "a ball ended inside the ground at " << p.x << ", " << p.y;
    }
}

} // namespace
