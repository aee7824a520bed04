/*
 * Walks through screens of the challenge, connect and drag modes, the splash and privacy screens,
 * the test ads and the offline dialogs, looking for accessibility faults. A test brings a screen
 * up by clicks, drags or scene loads, then hands the game to its ScreenLog under a label. The log
 * gathers until the end, where one comparison with an empty text reports the faults together.
 * Steps that must succeed use ASSERT, since later clicks need the screen before them.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/drag_level_trial.hpp"
#include "challenge_fixture.hpp"
#include "connect_scene_fixture.hpp"
#include "drag_mode/ball.hpp"
#include "drag_mode/drag_game_manager.hpp"
#include "drag_mode/finish.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/ui/input.hpp"
#include "main_mode_fixture.hpp"
#include "platform/alert_dialog.hpp"
#include "platform/network.hpp"
#include "platform/remote_config.hpp"
#include "platform/services_settings.hpp"
#include "platform/test_ad_screen.hpp"
#include "screen_faults.hpp"
#include "shell/scene_names.hpp"
#include "support/ads_test.hpp"

namespace {
namespace ads = testing_support::ads;
using accessibility_tests::Joined;
using accessibility_tests::ScreenLog;
using engine::PlayerPrefs;

// One log serves the whole test, so a fault on the board does not keep the pause or end screens
// from being looked at.
class EveryChallengeScreen : public scenario::ChallengeScene {
protected:
    ads::BannerServices services;
    ScreenLog log;
};

TEST_F(EveryChallengeScreen, BoardPauseAndEndScreensReadAndHit) {
    Launch(200, 10000);
    ASSERT_TRUE(ads::Start(game, 40, false));
    OpenList();
    PressPlay(0);
    ASSERT_TRUE(Cgm().GameInProgress);
    game.Seconds(1);
    log.Look(game, "challenge board");
    game.Click("ChallangePauseBtn");
    game.Seconds(1);
    log.Look(game, "challenge pause");
    game.Click("ChallangePauseScreenResumeBtn");
    game.Seconds(1);
    WinBoard();
    ASSERT_TRUE(WaitFor("ChallangeWinScreen", 8));
    game.Seconds(3);
    log.Look(game, "challenge win");

    Reload();
    OpenList();
    PressPlay(1);
    // Loses on purpose: the first two chains swap their last elements, so each ends where the
    // other should. The ends come from fresh Chain calls, because `a` has already been changed
    // when `b` is patched.
    auto a = Chain(0), b = Chain(1);
    a.back() = Chain(1).back();
    b.back() = Chain(0).back();
    Draw(a);
    Draw(b);
    // The rest are drawn unaltered, so only the two crossed chains are wrong.
    for (int id = 2; id < Cgm().NumberOfPairsSpwaned; ++id) Draw(Chain(id));
    ASSERT_TRUE(WaitFor("ChallangeLoseScreen", 8));
    game.Seconds(3);
    log.Look(game, "challenge lose");
    EXPECT_EQ(Joined(log.faults), "");
}

class EveryConnectScreen : public scenario::ConnectScene {
protected:
    ads::BannerServices services;
    ScreenLog log;
};

TEST_F(EveryConnectScreen, BoardsPauseAndWinReadAndHit) {
    Start(1);
    ASSERT_TRUE(ads::Start(game, 40, false));
    log.Look(game, "connect board, first level");
    game.Click("PauseBtn");
    game.Seconds(1);
    log.Look(game, "connect pause");
    game.Click("PauseScreenResumeBtn");
    game.Seconds(1);
    SolveByDrags();
    ASSERT_TRUE(game.RunUntil([&] { return game.IsActive("WinScreen"); }, 5));
    game.Seconds(3);
    log.Look(game, "connect win");
    Start(399);
    log.Look(game, "connect board, 10 x 10");
    EXPECT_EQ(Joined(log.faults), "");
}

// Stands on the plain gtest fixture, not a scenario scene, so the test sets the preferences and
// loads the scene itself.
class EveryDragScreen : public ::testing::Test {
protected:
    // Declared before `game`, so it is built first and destroyed after it.
    ads::BannerServices services;
    testing_support::TestGame game;
    ScreenLog log;
    // The flag is static and outlives the fixture; clearing it keeps its value from leaking into
    // the next test.
    void TearDown() override { game::GameplayManager::ShouldStartGameplay = false; }
};

TEST_F(EveryDragScreen, HudPauseAndEndScreensReadAndHit) {
    PlayerPrefs::SetInt("IniSystemsValues", 1);
    PlayerPrefs::SetInt("Gold_", 1000);
    // The level is chosen by preference, so it must be set before LoadScene: 0 gives the tutorial,
    // 3 further down the ordinary HUD.
    PlayerPrefs::SetInt(game::DragGameManager::LevelString, 0);
    game.LoadScene(2);
    game.Frames(2);
    ASSERT_TRUE(ads::Start(game, 40, false));
    log.Look(game, "drag tutorial");
    PlayerPrefs::SetInt(game::DragGameManager::LevelString, 3);
    game.LoadScene(2);
    game.Seconds(1);
    log.Look(game, "drag HUD");
    game.Click("PauseBtn");
    game.Seconds(1);
    log.Look(game, "drag pause");
    game.Click("PauseScreenResumeBtn");
    game.Seconds(1);
    // The trial is given level 3, the one the preference named, and moves the game on one frame at
    // each callback.
    ASSERT_TRUE(app::RunDragLevelTrial(3, [&] { game.Frames(1); }, testing_support::TestGame::kFrame).won);
    ASSERT_TRUE(game.RunUntil([&] { return game.IsActive("BtnWinNext"); }, 5));
    game.Seconds(3);
    log.Look(game, "drag win");
    game.Click("BtnWinNext");
    game.Seconds(1);
    auto& level = *game::DragGameManager::instance->LevelObjectInUse;
    auto& goal = *level.GetComponentsInChildren<game::Finish>().front();
    auto& ball = *level.GetComponentsInChildren<game::Ball>().front();
    const engine::Vector3 g = goal.transform().position();
    // Puts the ball 0.2 above the goal and sends it down, which brings the lose screen without
    // playing the level.
    ball.transform().SetPosition({g.x, g.y + 0.2f, 0});
    if (auto* rb = ball.GetComponent<engine::Rigidbody2D>()) rb->SetVelocity({0, -1});
    ASSERT_TRUE(game.RunUntil([&] { return game.IsActive("LoseScreen"); }, 5));
    game.Seconds(3);
    log.Look(game, "drag lose");
    EXPECT_EQ(Joined(log.faults), "");
}

class EveryOutsideScreen : public scenario::MainModeScene {
protected:
    ads::BannerServices services;
    ScreenLog log;
};

TEST_F(EveryOutsideScreen, SplashPrivacyTestAdsAndThePhonesScreensReadAndHit) {
    game.LoadScene(game::BuildIndex(game::SceneNames::Splash));
    game.Frames(30);
    log.Look(game, "splash");
    ASSERT_TRUE(game.RunUntil([&] { return game.IsActive("PrivacyScreen"); }, 30));
    game.Seconds(1);
    log.Look(game, "privacy");

    StartLevel(7);
    ASSERT_TRUE(ads::Start(game, 40, false));
    auto& screen = platform::TestAdScreen::Get();
    // An ad is read twice, first as it opens and again once it can be closed; the rewarded one a
    // third time after its reward, making seven looks.
    for (auto kind : {platform::TestAdKind::Interstitial, platform::TestAdKind::AppOpen, platform::TestAdKind::Rewarded}) {
        ASSERT_TRUE(screen.ShowFullScreen({kind, "AdMob", {}, {}, {}}));
        const std::string name = kind == platform::TestAdKind::Rewarded ? "rewarded" : kind == platform::TestAdKind::AppOpen ? "app-open" : "interstitial";
        game.Frames(2);
        log.Look(game, name + " test ad");
        ASSERT_TRUE(game.RunUntil([&] { return game.IsActive("TestAdCloseButton"); }, 10));
        game.Frames(1);
        // The forfeit wording holds only while no reward is earned, so it is left unchecked if the
        // reward came before the close button.
        if (kind == platform::TestAdKind::Rewarded && screen.rewardsEarned() == 0) {
            EXPECT_EQ(game.TextOf("TestAdCloseButton"), platform::TestAdScreen::kCloseForfeits)
                << "closing early forfeits the reward, and the button says so";
        }
        log.Look(game, name + " test ad, closable");
        if (kind == platform::TestAdKind::Rewarded) {
            ASSERT_TRUE(game.RunUntil([&] { return screen.rewardsEarned() > 0; }, 10));
            game.Frames(1);
            EXPECT_EQ(game.TextOf("TestAdCloseButton"), "Close") << "the reward earned, closing loses nothing";
            log.Look(game, name + " test ad, reward earned");
        }
        screen.Close();
        game.Frames(2);
    }

    platform::Network::SetOffline(true);
    ASSERT_TRUE(game.RunUntil([] { return platform::AlertDialog::ShowingCount() > 0; }, 15));
    game.Frames(2);
    log.Look(game, "no internet alert");
    game.Click("AlertDialogPositiveButton");
    game.Frames(2);
    ASSERT_TRUE(game.IsActive("WifiSwitch"));
    log.Look(game, "wi-fi settings");
    EXPECT_EQ(Joined(log.faults), "");
}

} // namespace
