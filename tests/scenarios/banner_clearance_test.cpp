/*
 * Runs the main, challenge, drag and connect modes with an ad banner loaded and checks, screen by
 * screen, that no control's hit area lies under it. Each test first brings up its scene, then
 * starts the ads, then walks through pause, win, lose or menu screens, calling the same check on
 * each. The fixtures hold the ad services and the running game for the whole test, so one banner
 * start serves all the screens visited. A screen has to be open and settled before it is checked,
 * because the check reads whatever is showing at that moment.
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
#include "platform/remote_config.hpp"
#include "platform/services_settings.hpp"
#include "support/ads_test.hpp"
#include "support/hit_areas.hpp"

namespace scenario {
namespace {
namespace ads = testing_support::ads;
using engine::PlayerPrefs;

/// Starts the services as the splash does and runs until a banner has loaded.
void StartAdsWithBanner(testing_support::TestGame& game, bool videoReady = false) {
    // A failed ASSERT here returns from this helper only; the calling test goes on, and the banner
    // check in ExpectControlsClearOfTheBanner then reports the absence again.
    ASSERT_TRUE(ads::Start(game, 40, videoReady));
    ASSERT_TRUE(ads::BannerLoaded(game));
    game.Frames(2);
}

/// The screen now shows a banner and some controls, and none of them reaches into the banner.
void ExpectControlsClearOfTheBanner(const std::string& screen) {
    SCOPED_TRACE(screen);
    // Without a banner nothing can be covered, so the overlap check below would pass without
    // testing anything. The next line guards against a screen with no controls in the same way.
    ASSERT_FALSE(testing_support::BannerRects().empty()) << "no banner is up";
    EXPECT_FALSE(testing_support::ControlHitAreas().empty()) << "no control on the screen";
    std::string covered;
    // Gathers all the covered controls first, so one failure lists every offender and not just the
    // first.
    for (const auto& c : testing_support::ControlsUnderBanners()) covered += "\n  " + c;
    EXPECT_TRUE(covered.empty()) << "covered by the banner:" << covered;
}

class NoBannerCoversAControl : public MainModeScene {
protected:
    ads::BannerServices services;
    void OpenMenu(int level) {
        LaunchToMenu(level);
        ASSERT_TRUE(game.IsActive("MainMenuArea"));
    }
    void Open(const std::string& button, const std::string& screen) {
        game.Click(button);
        game.Frames(2);
        ASSERT_TRUE(game.IsActive(screen)) << screen;
    }
    // Asserts that the screen has really gone, since one left open would mix its controls into the
    // check of the next screen.
    void Close(const std::string& button, const std::string& screen) {
        game.Click(button);
        game.Frames(2);
        ASSERT_FALSE(game.IsActive(screen)) << button << " did not close " << screen;
    }
};

TEST_F(NoBannerCoversAControl, OnTheMenuAndEveryScreenThatOpensOverIt) {
    OpenMenu(40);
    StartAdsWithBanner(game);
    ExpectControlsClearOfTheBanner("menu");

    Open("BtnChallangeList", "ChallangeListScreen");
    ExpectControlsClearOfTheBanner("challenge list");
    Close("ChallangeListScreenClose", "ChallangeListScreen");

    Open("BtnShop", "ShopScreen");
    ExpectControlsClearOfTheBanner("shop, helps");
    // Switches what the open shop shows, so the shop is checked twice before it is closed.
    game.Click("BtnCoinPanal");
    game.Frames(2);
    ExpectControlsClearOfTheBanner("shop, coins");
    Close("BtnShopClose", "ShopScreen");

    Open("BtnSettings", "SettingsScreen");
    ExpectControlsClearOfTheBanner("settings");
    Close("BtnSettingsClose", "SettingsScreen");

    Open("BtnLevelMap", "LevelMapScreen");
    ExpectControlsClearOfTheBanner("level map");
    Close("BtnLevelMapClose", "LevelMapScreen");

    // Escape with no other screen open brings up the exit dialog. It comes last because nothing
    // here closes it again.
    engine::Input::QueueKey(engine::KeyCode::Escape);
    game.Frames(2);
    ASSERT_TRUE(game.IsActive("ExitDialog"));
    ExpectControlsClearOfTheBanner("exit dialog");
}

TEST_F(NoBannerCoversAControl, OnTheMainModesPauseAndEndScreens) {
    StartLevel(4);
    StartAdsWithBanner(game);
    game.Click("PauseBtn");
    game.Frames(2);
    ExpectControlsClearOfTheBanner("pause");
    game.Click("PauseScreenResumeBtn");
    game.Frames(2);

    WinBoard();
    ASSERT_TRUE(WaitFor("BtnWinNext", 8));
    // The button is already active, but three more seconds run so that the hit areas are not
    // measured at the instant the screen appears.
    game.Seconds(3);
    ExpectControlsClearOfTheBanner("win");
    game.Click("BtnWinNext");
    // Winning level 4 leads to level 5. LoseBoard needs a board in play, so both the new number
    // and GameInProgress are awaited.
    ASSERT_TRUE(game.RunUntil([&] { return Gm().ActiveLevel == 5 && Gm().GameInProgress; }, 5));

    LoseBoard();
    ASSERT_TRUE(WaitFor("BtnLoseNext", 8));
    game.Seconds(3);
    ExpectControlsClearOfTheBanner("lose");
}

class StuckOnTheChallengeList : public NoBannerCoversAControl {};

TEST_F(StuckOnTheChallengeList, BackLeavesTheListAfterAVideoWatchedFromIt) {
    OpenMenu(1);
    StartAdsWithBanner(game, true);
    Open("BtnChallangeList", "ChallangeListScreen");
    auto& list = *game::ChallangeGameplayManager::instance->ChallangeBtnSpwanParent;
    auto* card = list.transform().GetChild(0)->gameObject().GetComponent<game::ChallangeDataInfo>();
    // The card must start locked, or finding it unlocked after the video would prove nothing.
    ASSERT_TRUE(card && !card->IsUnlocked);
    game.Click(card->myLockedBtn->gameObject().Path());
    ASSERT_TRUE(game.RunUntil([] { return ads::Showing(); }, 2));
    ASSERT_TRUE(ads::Watch(game));
    game.Frames(2);
    ASSERT_TRUE(card->IsUnlocked) << "the video paid";
    ExpectControlsClearOfTheBanner("challenge list after a video");
    // Stays false if BACK has no hit area at all, and also if its area is cut short: 420 by 110
    // passes, 420 by 90 does not.
    bool backOnScreen = false;
    for (const auto& c : testing_support::ControlHitAreas())
        if (c.control.ends_with("/ChallangeListScreenClose")) backOnScreen = c.rect.width >= 420 && c.rect.height >= 110;
    EXPECT_TRUE(backOnScreen) << "BACK is not wholly on the screen";

    game.Click("ChallangeListScreenClose");
    game.Frames(2);
    EXPECT_FALSE(game.IsActive("ChallangeListScreen")) << "BACK did nothing";
    EXPECT_TRUE(game.IsActive("MainMenuArea"));
    // BACK must close just the list; a press that also reached the menu's own way out would show
    // this dialog.
    EXPECT_FALSE(game.IsActive("ExitDialog"));
}

class NoBannerCoversAChallengeControl : public ChallengeScene {
protected:
    ads::BannerServices services;
};

TEST_F(NoBannerCoversAChallengeControl, OnItsPauseAndEndScreens) {
    Launch(200, 10000);
    // Launch resets the world, so the ads start after it.
    StartAdsWithBanner(game);
    OpenList();
    PressPlay(0);
    ASSERT_TRUE(Cgm().GameInProgress);
    game.Click("ChallangePauseBtn");
    game.Frames(2);
    ExpectControlsClearOfTheBanner("challenge pause");
    game.Click("ChallangePauseScreenResumeBtn");
    game.Frames(2);

    WinBoard();
    ASSERT_TRUE(WaitFor("ChallangeWinScreen", 8));
    game.Seconds(3);
    ExpectControlsClearOfTheBanner("challenge win");

    // Reload loads the scene again without the world reset that Launch does, so the ads are not
    // started a second time.
    Reload();
    OpenList();
    PressPlay(1);
    ASSERT_TRUE(Cgm().GameInProgress);
    // Two chains swapped in their last column: the board fills and is wrong.
    auto a = Chain(0), b = Chain(1);
    // Chain is asked afresh because each assignment overwrites an end the other one needs. With
    // four columns, a then runs through ids 0, 0, 0, 1 and b through 1, 1, 1, 0.
    a.back() = Chain(1).back();
    b.back() = Chain(0).back();
    Draw(a);
    Draw(b);
    // The other chains are drawn correctly, since the board is judged only once it is full.
    for (int id = 2; id < Cgm().NumberOfPairsSpwaned; ++id) Draw(Chain(id));
    ASSERT_TRUE(WaitFor("ChallangeLoseScreen", 8));
    game.Seconds(3);
    ExpectControlsClearOfTheBanner("challenge lose");
}

class NoBannerCoversADragControl : public ::testing::Test {
protected:
    // Declared before game, so the services are built first and destroyed after it.
    ads::BannerServices services;
    testing_support::TestGame game;
    // The flag is static and would otherwise carry over into the next test.
    void TearDown() override { game::GameplayManager::ShouldStartGameplay = false; }
};

TEST_F(NoBannerCoversADragControl, OnItsPauseAndEndScreens) {
    // The saved values go in before the scene loads; level 0 here matches the 0 given to the trial
    // below.
    PlayerPrefs::SetInt("IniSystemsValues", 1);
    PlayerPrefs::SetInt("Gold_", 1000);
    PlayerPrefs::SetInt(game::DragGameManager::LevelString, 0);
    game.LoadScene(2);
    game.Frames(2);
    StartAdsWithBanner(game);
    game.Click("PauseBtn");
    game.Frames(2);
    ExpectControlsClearOfTheBanner("drag pause");
    game.Click("PauseScreenResumeBtn");
    game.Frames(2);

    // Plays the level through, advancing the game one frame per callback, and must win for the win
    // screen to follow.
    ASSERT_TRUE(app::RunDragLevelTrial(0, [&] { game.Frames(1); }, testing_support::TestGame::kFrame).won);
    ASSERT_TRUE(game.RunUntil([&] { return game.IsActive("BtnWinNext"); }, 5));
    game.Seconds(3);
    ExpectControlsClearOfTheBanner("drag win");
    game.Click("BtnWinNext");
    game.Seconds(1);

    // One ball in the goal and no other within the wait: the level is lost.
    auto& level = *game::DragGameManager::instance->LevelObjectInUse;
    auto& goal = *level.GetComponentsInChildren<game::Finish>().front();
    auto& ball = *level.GetComponentsInChildren<game::Ball>().front();
    const engine::Vector3 g = goal.transform().position();
    // Same x as the goal and 0.2 above it, so with the goal at y 3 the ball starts at 3.2 and the
    // downward velocity carries it in.
    ball.transform().SetPosition({g.x, g.y + 0.2f, 0});
    if (auto* rb = ball.GetComponent<engine::Rigidbody2D>()) rb->SetVelocity({0, -1});
    ASSERT_TRUE(game.RunUntil([&] { return game.IsActive("LoseScreen"); }, 5));
    game.Seconds(3);
    ExpectControlsClearOfTheBanner("drag lose");
}

class NoBannerCoversAConnectControl : public ConnectScene {
protected:
    ads::BannerServices services;
};

TEST_F(NoBannerCoversAConnectControl, OnItsPauseAndWinScreens) {
    Start(1);
    StartAdsWithBanner(game);
    game.Click("PauseBtn");
    game.Frames(2);
    ExpectControlsClearOfTheBanner("connect pause");
    game.Click("PauseScreenResumeBtn");
    game.Frames(2);

    SolveByDrags();
    ASSERT_TRUE(game.RunUntil([&] { return game.IsActive("WinScreen"); }, 5));
    game.Seconds(3);
    ExpectControlsClearOfTheBanner("connect win");
}

} // namespace
} // namespace scenario
