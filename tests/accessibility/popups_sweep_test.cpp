#include <gtest/gtest.h>

#include <string>

#include "main_mode_fixture.hpp"
#include "platform/remote_config.hpp"
#include "screen_faults.hpp"
#include "shell/level_catalogue.hpp"
#include "support/ads_test.hpp"

namespace {
namespace ads = testing_support::ads;
using accessibility_tests::Joined;
using accessibility_tests::ScreenLog;
using engine::PlayerPrefs;
using game::MissionType;

// The popups a level brings up, and a timed level, read and hit like every other screen.
class EveryLevelPopup : public scenario::MainModeScene {
protected:
    ScreenLog log;
    void TearDown() override {
        platform::RemoteConfig::UseDefaultServerFile();
        MainModeScene::TearDown();
    }
    /// The menu of a player on `level`, the services started with what the server sends.
    void MenuWithServer(int level, nlohmann::json server) {
        platform::RemoteConfig::UseServerJson(std::move(server));
        LaunchToMenu(level);
        ASSERT_TRUE(ads::Start(game, 40, false));
        game.Frames(2);
    }
    static int FirstLevelOf(MissionType style, int from = 1) {
        auto catalogue = game::LevelCatalogue::Load();
        for (size_t i = size_t(from - 1); i < catalogue.AllMissionsSet.size(); ++i)
            if (catalogue.AllMissionsSet[i].LevelData.myMissionType == style) return int(i) + 1;
        return -1;
    }
};

TEST_F(EveryLevelPopup, TheEndOfLevelPopupsRead) {
    StartLevel(3);
    WinBoard();
    ASSERT_TRUE(WaitFor("RateUsSreen", 8));
    game.Seconds(1);
    log.Look(game, "rate us");

    StartLevel(4);
    Gm().CanShowAds2xPopUp = true;
    WinBoard();
    ASSERT_TRUE(WaitFor("Ads2xPopup", 8));
    game.Seconds(0.5f);
    log.Look(game, "double reward offer");

    StartLevel(7, 10, 0, 0);
    game.Click("HintBtn");
    game.Seconds(1);
    ASSERT_TRUE(game.IsActive("HintOutOfPanal"));
    game.Click("HintOutOfPanalBuyWithCoin");
    game.Seconds(1);
    ASSERT_TRUE(game.IsActive("OutOfCashBase"));
    log.Look(game, "out of coins");
    EXPECT_EQ(Joined(log.faults), "");
}

TEST_F(EveryLevelPopup, TheSpecialLevelOfferAndTheNewModePopupRead) {
    const int box = FirstLevelOf(MissionType::SpecialMatchEmojisInBox);
    MenuWithServer(box, {{"SLevelPopup", true}});
    game.Click("BtnPlayMode_Main");
    game.Seconds(1);
    ASSERT_TRUE(game.IsActive("SpecialLevelPopup"));
    log.Look(game, "special level offer");

    const int normal = FirstLevelOf(MissionType::Normal, 4);
    MenuWithServer(normal, {{"DragModeLevel", normal}, {"ConnectModeLevel", 200}, {"Showmodepopup", true}});
    // The level starts as the reload after the last one starts it, where the unlock is counted.
    game::GameplayManager::ShouldStartGameplay = true;
    engine::World::Get().LoadScene(kGameArea);
    game.Frames(2);
    WinBoard();
    ASSERT_TRUE(WaitFor("BtnWinNext", 8));
    game.Seconds(3);
    game.Click("BtnWinNext");
    game.Seconds(1);
    ASSERT_TRUE(game.IsActive("ModeUnlockPopup"));
    log.Look(game, "new mode");
    EXPECT_EQ(Joined(log.faults), "");
}

// The timer's outline sweeps through the hues as it counts down; its text reads at each of them.
TEST_F(EveryLevelPopup, ATimedLevelsTimerReadsAtEveryHue) {
    StartLevel(10); // every tenth level is timed
    game.Seconds(1);
    ASSERT_TRUE(game.IsActive("TimerText"));
    for (int look = 0; look < 6; ++look) {
        log.Look(game, "timer at " + game.TextOf("TimerText"));
        game.Seconds(19);
    }
    EXPECT_EQ(Joined(log.faults), "");
}

} // namespace
