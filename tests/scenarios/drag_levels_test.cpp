#include <gtest/gtest.h>

#include <string>

#include "app/drag_level_trial.hpp"
#include "drag_mode/drag_game_manager.hpp"
#include "drag_mode/drag_level.hpp"
#include "drag_mode/obstacle_set.hpp"
#include "drag_mode/region_generator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/random.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "support/test_game.hpp"

namespace {

// Each shipped level is played by carving its stored route; it must be won with balls to spare.
class ShippedDragLevel : public ::testing::TestWithParam<int> {};

TEST_P(ShippedDragLevel, IsWonWithBallsToSpare) {
    testing_support::TestGame game(unsigned(GetParam()) + 1);
    const app::DragTrialResult r =
        app::RunDragLevelTrial(GetParam(), [&] { game.Frames(1); }, testing_support::TestGame::kFrame);
    EXPECT_TRUE(r.winnableWithMargin()) << r.file << ": " << r.ballsIn << " of " << r.balls << " balls in, goal "
                                        << r.goal << " and " << r.margin() << " to spare";
    // The balls rolled through thin walls and over freshly carved ground without passing into it.
    EXPECT_EQ(r.ballsInsideGround, 0) << r.file;
}

#if defined(__SANITIZE_ADDRESS__)
// The sanitizers make each level slow; a spread of them still covers every kind of level.
INSTANTIATE_TEST_SUITE_P(Content, ShippedDragLevel, ::testing::Values(0, 6, 10, 17, 23, 28, 33, 40, 47));
#else
INSTANTIATE_TEST_SUITE_P(Content, ShippedDragLevel, ::testing::Range(0, 48));
#endif

// Past the last level the levels repeat with growing numbers, and a region with random obstacles
// picks its set by the number: the same level meets each set in turn. Its route must win from
// every index a player can reach, so it is played at the first index of each layout.
TEST(ShippedDragLevels, EachIsWonWithEveryObstacleLayoutItsRepeatsBring) {
    const auto content = game::DragLevel::LoadAll("drag_levels");
    const auto sets = game::ObstacleSet::LoadAll("Prebuilds");
    ASSERT_GE(sets.size(), 2u);
    const int count = int(content.levels.size());
    int layoutsPlayed = 0;
    for (int i = 0; i < count; ++i) {
        const std::vector<int> indices = app::DragIndicesOfEachObstacleLayout(content.levels[size_t(i)], i, count, int(sets.size()));
        if (indices.size() < 2) continue;
        for (int index : indices) {
            testing_support::TestGame game(unsigned(i) + 1);
            const app::DragTrialResult r =
                app::RunDragLevelTrial(index, [&] { game.Frames(1); }, testing_support::TestGame::kFrame);
            std::string placed;
            for (auto* region : game::DragGameManager::instance->LevelObjectInUse->GetComponentsInChildren<game::RegionGenerator>())
                if (engine::GameObject* o = region->placedObstacles()) placed += " " + o->name;
            SCOPED_TRACE(r.file + " at drag index " + std::to_string(index) + ", obstacles:" + placed);
            EXPECT_TRUE(r.winnableWithMargin()) << r.ballsIn << " of " << r.balls << " balls in, goal " << r.goal;
            EXPECT_EQ(r.ballsInsideGround, 0);
            ++layoutsPlayed;
        }
        // One region and four sets: every set comes up within a few repeats.
        EXPECT_GE(indices.size(), sets.size()) << content.levels[size_t(i)].file;
    }
    EXPECT_GE(layoutsPlayed, int(sets.size())) << "a shipped level should have random obstacles";
}

TEST(ShippedDragLevels, AllFortyEightLoadWithoutComplaint) {
    const auto content = game::DragLevel::LoadAll("drag_levels");
    EXPECT_TRUE(content.errors.empty()) << content.errors.front();
    EXPECT_EQ(content.levels.size(), 48u);
}

} // namespace

namespace {

// A trial given up on mid-route used to leave its finger pressed, so every level tried after it
// in the same run carved nothing and lost: the content checker failed good levels.
TEST(DragLevelTrials, OneGivenUpOnMidRouteLeavesNoFingerOnTheNext) {
    testing_support::TestGame game(1);
    const app::DragTrialResult cut =
        app::RunDragLevelTrial(12, [&] { game.Frames(1); }, testing_support::TestGame::kFrame, 1.5f);
    ASSERT_FALSE(cut.won) << "the first trial must stop before its verdict";
    const app::DragTrialResult r = app::RunDragLevelTrial(12, [&] { game.Frames(1); }, testing_support::TestGame::kFrame);
    EXPECT_TRUE(r.winnableWithMargin()) << r.ballsIn << " of " << r.balls << " balls in, goal " << r.goal;
}

} // namespace
