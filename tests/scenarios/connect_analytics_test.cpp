#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "connect_scene_fixture.hpp"
#include "support/analytics_sent.hpp"

namespace scenario {
namespace {

class ConnectAnalytics : public ConnectScene {};

TEST_F(ConnectAnalytics, EachWayOutOfALevelSendsExactlyItsProgressionEvents) {
    struct Ending {
        const char* name;
        std::function<void()> play;
        std::vector<std::string> sent;
    };
    const Ending endings[] = {
        {"won, then the next level",
         [this] {
             SolveByDrags();
             ASSERT_TRUE(game.RunUntil([&] { return game.IsActive("BtnWinNext"); }, 8));
             game.Seconds(3);
             game.Click("BtnWinNext");
             Settle();
         },
         {"Start Start_Level_2_connect", "Complete Win_Level_2_connect", "Start Start_Level_3_connect"}},
        {"left for home",
         [this] {
             game.Click("PauseBtn");
             game.Click("PauseScreenHomeBtn");
             game.Frames(3);
         },
         {"Start Start_Level_2_connect"}},
        // A restart plays the same level on: its start stays the open one, and the win closes it.
        {"restarted, then won",
         [this] {
             game.Click("PauseBtn");
             game.Click("PauseScreenRestartBtn");
             Settle();
             SolveByDrags();
             ASSERT_TRUE(game.RunUntil([&] { return game.IsActive("BtnWinNext"); }, 8));
             game.Seconds(3); // the win is reported once the coins have counted up
         },
         {"Start Start_Level_2_connect", "Complete Win_Level_2_connect"}},
    };
    for (const Ending& e : endings) {
        SCOPED_TRACE(e.name);
        // A launch is a new run of the app: what it delivers is counted from its start.
        Start(1);
        e.play();
        EXPECT_EQ(testing_support::ProgressionSent(), e.sent);
    }
}

} // namespace
} // namespace scenario
