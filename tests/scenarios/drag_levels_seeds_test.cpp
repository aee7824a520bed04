// Every drag level played by its route over many seeds: each seed gives the balls other sizes,
// so they take other paths and hit the ground at other places and speeds. A table of its own
// (the label "seeds"), as it plays each level many times over.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/drag_level_trial.hpp"
#include "drag_mode/drag_level.hpp"
#include "drag_mode/obstacle_set.hpp"
#include "support/test_game.hpp"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr unsigned kSeeds = 3;
#else
constexpr unsigned kSeeds = 20;
#endif

class DragLevelOverSeeds : public ::testing::TestWithParam<int> {};

// A ball carried into solid ground stays there, out of the player's reach; none ever may, with
// any seed and (for a level with random obstacles) any layout its repeats bring.
TEST_P(DragLevelOverSeeds, NoBallEverEndsInsideTheGroundAndTheRouteWins) {
    const auto content = game::DragLevel::LoadAll("drag_levels");
    const int count = int(content.levels.size());
    ASSERT_LT(GetParam(), count);
    const game::DragLevel& level = content.levels[size_t(GetParam())];
    const int sets = int(game::ObstacleSet::LoadAll("Prebuilds").size());
    const std::vector<int> indices = app::DragIndicesOfEachObstacleLayout(level, GetParam(), count, sets);
    // The layouts take turns, so a level with random obstacles costs no more than another.
    for (unsigned seed = 1; seed <= kSeeds; ++seed) {
        const int index = indices[(seed - 1) % indices.size()];
        testing_support::TestGame game(seed * 100 + unsigned(GetParam()));
        const app::DragTrialResult r =
            app::RunDragLevelTrial(index, [&] { game.Frames(1); }, testing_support::TestGame::kFrame);
        const std::string trial = level.file + " at drag index " + std::to_string(index) + ", seed " + std::to_string(seed);
        EXPECT_EQ(r.ballsInsideGround, 0) << trial;
        EXPECT_TRUE(r.won) << trial << ": " << r.ballsIn << " of " << r.balls << " balls in, goal " << r.goal;
    }
}

#if defined(__SANITIZE_ADDRESS__)
// The sanitizers make each level slow; a spread of them still covers every kind of level.
INSTANTIATE_TEST_SUITE_P(Content, DragLevelOverSeeds, ::testing::Values(0, 6, 9, 17, 19, 23));
#else
INSTANTIATE_TEST_SUITE_P(Content, DragLevelOverSeeds, ::testing::Range(0, 48));
#endif

} // namespace
