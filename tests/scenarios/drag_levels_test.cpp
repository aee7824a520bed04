#include <gtest/gtest.h>

#include <string>

#include "app/drag_level_trial.hpp"
#include "drag_mode/drag_level.hpp"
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
INSTANTIATE_TEST_SUITE_P(Content, ShippedDragLevel, ::testing::Values(0, 6, 10, 17, 23));
#else
INSTANTIATE_TEST_SUITE_P(Content, ShippedDragLevel, ::testing::Range(0, 24));
#endif

TEST(ShippedDragLevels, AllTwentyFourLoadWithoutComplaint) {
    const auto content = game::DragLevel::LoadAll("drag_levels");
    EXPECT_TRUE(content.errors.empty()) << content.errors.front();
    EXPECT_EQ(content.levels.size(), 24u);
}

} // namespace
