/*
 * Plays levels to a win, a loss or an exit by Home and compares the full list of delivered
 * progression records, in order. Because whole lists are compared, a missing, repeated or extra
 * record fails the test too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main_mode_fixture.hpp"
#include "support/analytics_sent.hpp"

namespace scenario {
namespace {

/// What a played level sends, read where it arrives: the delivered analytics records.
class LevelAnalytics : public MainModeScene {
protected:
    static std::vector<std::string> Progression() { return testing_support::ProgressionSent(); }
    void FinishOnScreen(const char* button) {
        ASSERT_TRUE(WaitFor(button, 8));
        // Waits on after the button appears, so a late or doubled record is in the list before it
        // is compared.
        game.Seconds(3);
    }
};

TEST_F(LevelAnalytics, AWonLevelSendsItsStartAndItsWin) {
    StartLevel(4);
    EXPECT_EQ(Progression(), (std::vector<std::string>{"Start Start_Level_4_normal"}));
    WinBoard();
    FinishOnScreen("BtnWinNext");
    EXPECT_EQ(Progression(), (std::vector<std::string>{"Start Start_Level_4_normal", "Complete Win_Level_4_normal"}));
}

TEST_F(LevelAnalytics, ALostLevelSendsItsStartAndItsLoss) {
    StartLevel(4);
    LoseBoard();
    FinishOnScreen("BtnLoseNext");
    EXPECT_EQ(Progression(), (std::vector<std::string>{"Start Start_Level_4_normal", "Fail Lose_Level_4_normal"}));
}

TEST_F(LevelAnalytics, LeavingByHomeSendsNoEndAndTheNextStartIsAccepted) {
    StartLevel(4);
    game.Click("PauseBtn");
    game.Frames(1);
    game.Click("PauseScreenHomeBtn");
    game.Frames(3);
    ASSERT_TRUE(game.IsActive("MainMenuArea"));
    game.Click("BtnPlayMode_Main");
    game.Frames(3);
    // Two starts in a row: the abandoned level adds neither Complete nor Fail between them.
    EXPECT_EQ(Progression(), (std::vector<std::string>{"Start Start_Level_4_normal", "Start Start_Level_4_normal"}));
}

} // namespace
} // namespace scenario
