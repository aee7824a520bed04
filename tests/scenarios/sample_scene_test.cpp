/*
 * Runs the sample scene for 2.1 seconds to see two whole ticks, then checks that presses of the
 * disabled button are not counted and that reset returns the count to 0.
 */
#include <gtest/gtest.h>

#include "scenes/scenes.hpp"
#include "support/test_game.hpp"

namespace {

TEST(SampleScene, ClicksCountAndTheTaskTicksOncePerSecond) {
    testing_support::TestGame game;
    game.LoadScene(game::kSampleSceneIndex);
    game.Seconds(2.1f);
    EXPECT_EQ(game.TextOf("Ticks"), "Seconds: <color=#FF8A3D>2</color>");
    game.Click("CountButton");
    game.Click("CountButton");
    game.Click("DisabledButton");
    EXPECT_EQ(game.TextOf("Clicks"), "Clicks: <color=#4DABF7>2</color>");
    game.Click("ResetButton");
    EXPECT_EQ(game.TextOf("Clicks"), "Clicks: <color=#4DABF7>0</color>");
}

} // namespace
