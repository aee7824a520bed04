#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main_mode_fixture.hpp"
#include "platform/analytics_delivery.hpp"

namespace scenario {
namespace {
using platform::AnalyticsDelivery;

/// What a played level sends, read where it arrives: the delivered analytics records.
class LevelAnalytics : public MainModeScene {
protected:
    /// "status name" of every progression event delivered so far.
    static std::vector<std::string> Progression() {
        while (AnalyticsDelivery::PendingCount() > 0) AnalyticsDelivery::Flush();
        std::vector<std::string> out;
        for (const auto& e : AnalyticsDelivery::DeliveredThisRun())
            if (e["service"] == "GameAnalytics" && e["event"] == "progression")
                out.push_back(e["fields"]["status"].get<std::string>() + " " + e["fields"]["progression01"].get<std::string>());
        return out;
    }
    void FinishOnScreen(const char* button) {
        ASSERT_TRUE(WaitFor(button, 8));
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
    EXPECT_EQ(Progression(), (std::vector<std::string>{"Start Start_Level_4_normal", "Start Start_Level_4_normal"}));
}

} // namespace
} // namespace scenario
