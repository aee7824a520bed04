/*
 * Plays touches on a small terrain level and checks what the carving tool does to the ground, from
 * the density map to the pixels on screen. World points are turned into screen points by the main
 * camera, the simulated finger presses, moves and lifts there, and the frames that follow let the
 * tool cut the active regions. Tests then read node densities or the drawn picture, so each input
 * needs at least one frame before its result is checked.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "drag_mode/cutter.hpp"
#include "drag_mode/level_manager.hpp"
#include "drag_mode/mesh_generator.hpp"
#include "drag_mode/region_generator.hpp"
#include "drag_mode/terrain_test_level.hpp"
#include "drag_mode/terrain_view.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/physics2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderer.hpp"
#include "support/test_game.hpp"

namespace {

using engine::GameObject;
using engine::Vector2;
using game::Cutter;
using game::LevelManager;
using game::RegionGenerator;

class CarvingLevel : public ::testing::Test {
protected:
    testing_support::TestGame game;

    void SetUp() override {
        // Physics is cleared before the level is built, so that nothing from an earlier test
        // remains in it. The frame afterwards lets the new level run once before a test reads it.
        engine::Physics2D::Reset();
        game::BuildTerrainTestLevel();
        game.Frames(1);
    }
    static RegionGenerator& RegionNamed(const std::string& name) {
        return *GameObject::FindAnywhere("TerrainTestLevel/" + name)->GetComponent<RegionGenerator>();
    }
    static Cutter& Tool() { return *GameObject::Find("Cutter")->GetComponent<Cutter>(); }
    static Vector2 Screen(Vector2 world) {
        const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint({world.x, world.y, 0});
        return {s.x, s.y};
    }
    // Density of the node of `region` nearest to a world point.
    static float DensityAt(RegionGenerator& region, Vector2 world) {
        // Picks the nearest node by rounding: with a scale of 0.1, a point 0.26 right of the
        // origin reads column 3. Nothing checks the range, so the point must lie inside the
        // region.
        const Vector2 o = region.map.origin();
        const int x = int(std::lround((world.x - o.x) / region.scale));
        const int y = int(std::lround((world.y - o.y) / region.scale));
        return region.map.at(x, y);
    }
    bool IsActive(const RegionGenerator& r) const {
        // Compares addresses, so it asks for this very region and not for one with equal contents.
        for (auto& a : LevelManager::instance->activeRegions)
            if (a.get() == &r) return true;
        return false;
    }
};

TEST_F(CarvingLevel, OnlyRegionsWithinTheDetectionRadiusOfTheToolAreActive) {
    ASSERT_TRUE(LevelManager::instance);
    EXPECT_EQ(LevelManager::instance->regions.size(), 3u);
    // The reach is 3.65, which puts a region 4 units away just outside it.
    EXPECT_FLOAT_EQ(LevelManager::instance->detectionRadius, 4 - 0.35f);
    Tool().transform().SetPosition({0, 2.6f, 0});
    game.Frames(1);
    EXPECT_TRUE(IsActive(RegionNamed("Region Top")));
    EXPECT_FALSE(IsActive(RegionNamed("Region Middle"))); // 4 units away
    Tool().transform().SetPosition({0, 0.6f, 0});
    game.Frames(1);
    EXPECT_TRUE(IsActive(RegionNamed("Region Top")));
    EXPECT_TRUE(IsActive(RegionNamed("Region Middle")));
    EXPECT_FALSE(IsActive(RegionNamed("Region Bottom")));
    EXPECT_EQ(LevelManager::instance->activeRegions.size(), 2u);
}

TEST_F(CarvingLevel, TheToolCutsEveryFrameWhileTheFingerIsDownAndStopsWhenItLifts) {
    RegionGenerator& top = RegionNamed("Region Top");
    const Vector2 a{-2.0f, 2.6f}, b{-0.5f, 2.6f}, after{-1.2f, 1.4f};
    // Untouched ground has density 1, and a cut lowers it. The point called after lies 1.2 units
    // below the stroke, far enough to stay at exactly 1.
    ASSERT_EQ(DensityAt(top, a), 1.0f);
    game.PressAt(Screen(a));
    game.Frames(2);
    EXPECT_TRUE(Tool().isMoving);
    EXPECT_LT(DensityAt(top, a), 0.3f);
    // Six moves of 0.25 units with one frame each, because the tool cuts once a frame where the
    // finger is.
    for (int i = 1; i <= 6; ++i) {
        game.MoveTo(Screen(a + (b - a) * (float(i) / 6)));
        game.Frames(1);
    }
    EXPECT_LT(DensityAt(top, b), 0.3f);
    EXPECT_LT(DensityAt(top, (a + b) * 0.5f), 0.3f);
    game.ReleaseAt(Screen(b));
    game.Frames(1);
    EXPECT_FALSE(Tool().isMoving);
    // Moving with the finger lifted must leave the ground whole.
    game.MoveTo(Screen(after));
    game.Frames(3);
    EXPECT_EQ(DensityAt(top, after), 1.0f);

    // With movement switched off, even a press held for three frames may not cut.
    Tool().CanMove(false);
    game.PressAt(Screen(after));
    game.Frames(3);
    EXPECT_EQ(DensityAt(top, after), 1.0f);
    game.ReleaseAt(Screen(after));
}

// Reads one pixel of the last drawn frame at a logical screen point (y up).
SDL_Color PixelAt(Vector2 screen) {
    SDL_Color c{};
    Uint32 value = 0;
    // SDL counts rows from the top, so a point at y = 0 reads row kLogicalHeight - 1.
    SDL_Rect r{int(screen.x), engine::Renderer::kLogicalHeight - 1 - int(screen.y), 1, 1};
    // A failed read returns the zeroed colour, so the caller sees a mismatch with any visible
    // colour rather than an error.
    if (SDL_RenderReadPixels(engine::Renderer::sdl(), &r, SDL_PIXELFORMAT_RGBA32, &value, 4) != 0) return c;
    // RGBA32 fixes the order of the bytes in memory, which matches the fields of SDL_Color on any
    // machine.
    std::memcpy(&c, &value, 4);
    return c;
}

// Compares red, green and blue with a tolerance of 5 steps out of 255 and ignores alpha. A wanted
// 0.5 becomes 127 and accepts 122 to 132.
bool Near(SDL_Color got, engine::Color want) {
    return std::abs(got.r - int(want.r * 255)) < 6 && std::abs(got.g - int(want.g * 255)) < 6 &&
           std::abs(got.b - int(want.b * 255)) < 6;
}

TEST_F(CarvingLevel, CarvedGroundIsDrawnAsSandWithItsEdgeAndTheHolesShowTheBackground) {
    RegionGenerator& top = RegionNamed("Region Top");
    // Three strokes across the top region.
    const Vector2 strokes[3][2] = {
        {{-2.2f, 3.8f}, {2.0f, 3.2f}}, {{2.0f, 3.2f}, {-1.6f, 2.0f}}, {{-1.6f, 2.0f}, {0.8f, 1.2f}}};
    // Each stroke starts where the last one ended. Thirty moves keep the cuts close together: the
    // first stroke, about 4.24 units long, advances 0.14 a frame.
    for (const auto& s : strokes) {
        game.PressAt(Screen(s[0]));
        game.Frames(1);
        for (int i = 1; i <= 30; ++i) {
            game.MoveTo(Screen(s[0] + (s[1] - s[0]) * (float(i) / 30)));
            game.Frames(1);
        }
        game.ReleaseAt(Screen(s[1]));
        game.Frames(1);
    }
    game.Frames(30);
    const char* dir = std::getenv("LINKMOJI_SCREENSHOT_DIR");
    // The picture goes to the directory named in the environment, or else to the system's
    // temporary one.
    const std::filesystem::path file =
        std::filesystem::path(dir ? dir : std::filesystem::temp_directory_path().string()) /
        "drag_mode_carved_region.png";
    ASSERT_TRUE(game.Screenshot(file));
    const auto& view = *top.GetComponent<game::TerrainView>();
    const engine::Color sky = engine::Camera::main()->backgroundColor;
    // At x = 0 the first stroke's centre line is at y = 3.49, so this point lies well inside the
    // channel.
    EXPECT_TRUE(Near(PixelAt(Screen({0.0f, 3.5f})), sky));            // on the first stroke
    EXPECT_TRUE(Near(PixelAt(Screen({2.2f, 1.4f})), view.sandColor)); // ground nobody touched
    // Walking down into the second stroke's channel crosses its edge.
    bool edge = false;
    // At x = -1 the second stroke's centre is at y = 2.2, and y = 2.9 is still ground between two
    // channels. Steps of 0.005 are fine enough not to jump over a thin edge.
    for (float y = 2.9f; y > 2.4f && !edge; y -= 0.005f) edge = Near(PixelAt(Screen({-1.0f, y})), view.edgeColor);
    EXPECT_TRUE(edge);
    // The strokes last 96 frames, and the mesh has to be rebuilt repeatedly during them, not once
    // at the end.
    EXPECT_GT(top.GetComponent<game::MeshGenerator>()->buildCount(), 20);
}

} // namespace
