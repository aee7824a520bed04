/*
 * Walks through the menu, the boards and the pause and end screens and checks where a test banner
 * is drawn on each. A test opens a screen, runs start-up with ads::Start and waits for a banner to
 * load; only then does a missing banner mean that the screen wants none, rather than that none has
 * arrived. Shown turns what the test ad screen draws into none, bottom or top, and the tests
 * compare that after each step.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.hpp"
#include "main_mode_fixture.hpp"
#include "platform/remote_config.hpp"
#include "platform/services_settings.hpp"
#include "platform/test_ad_screen.hpp"
#include "shell/scene_names.hpp"
#include "support/ads_test.hpp"

namespace scenario {
namespace {
namespace ads = testing_support::ads;
using nlohmann::json;

/// Where a test ad banner is on screen now.
enum class Banner { None, Bottom, Top };

/// The screens of the game on the stand-in networks, watched for the banners they ask for.
class ScreenBanners : public MainModeScene {
protected:
    void SetUp() override {
        MainModeScene::SetUp();
        platform::ServicesSettings::UseJson({{"mediation", {{"maxSdkKey", "test-key"}}}});
        // No interstitial gets in the way of the screens.
        platform::RemoteConfig::UseServerJson({{"AdTime", 100000}, {"StartAdTime", 100000}});
    }
    void TearDown() override {
        MainModeScene::TearDown();
        platform::ServicesSettings::UseDefaultFile();
        platform::RemoteConfig::UseDefaultServerFile();
    }
    // Looks at the plain banners only; the square ones have SquareShown. The position comes from
    // the banner object: an anchored y above 0 is the top, and everything else, including a banner
    // whose object is not found, counts as the bottom.
    static Banner Shown() {
        auto* screen = platform::TestAdScreen::Find();
        if (!screen) return Banner::None;
        for (const char* network : {"AppLovin MAX", "AdMob"}) {
            if (!screen->BannerVisible(network, false)) continue;
            auto* banner = engine::GameObject::Find("TestAdBanner");
            return banner && banner->transform().anchoredPosition().y > 0 ? Banner::Top : Banner::Bottom;
        }
        return Banner::None;
    }
    static bool SquareShown() {
        auto* screen = platform::TestAdScreen::Find();
        return screen && (screen->BannerVisible("AppLovin MAX", true) || screen->BannerVisible("AdMob", true));
    }
    bool BannersLoaded() { return ads::BannerLoaded(game); }
    void OpenMenu() {
        // The old world goes first, so that the scene loaded below starts fresh on the prefs
        // written here.
        engine::World::Reset();
        engine::PlayerPrefs::SetInt("IniSystemsValues", 1);
        engine::PlayerPrefs::SetInt("_Level", 4);
        game::GameplayManager::ShouldStartGameplay = false;
        game.LoadScene(kGameArea);
        game.Frames(2);
        ASSERT_TRUE(game.IsActive("MainMenuArea"));
    }
};

// The menu is opened before start-up runs, so its request comes while no banner is there yet. The
// log line shows that it asked, and the banner must then appear by itself once loaded.
TEST_F(ScreenBanners, TheMenuShowsItsBannerOnceItArrivesAndABoardInPlayHasNone) {
    OpenMenu();
    ASSERT_TRUE(ads::Start(game, 40, false));
    EXPECT_TRUE(engine::Log::Contains("<color=yellow>Banner Call Send By MainMenuArea , With Value : 1</color>"));
    ASSERT_TRUE(BannersLoaded());
    game.Frames(2);
    EXPECT_EQ(Shown(), Banner::Bottom) << "the menu asked before any banner had loaded";
    EXPECT_FALSE(SquareShown());

    game.Click("BtnPlayMode_Main");
    game.Frames(3);
    ASSERT_TRUE(game.IsActive("GameArea"));
    EXPECT_EQ(Shown(), Banner::None);
}

// Goes from board to covering screen and back, so that both changes are checked: the banner must
// come with the pause, win and lose screens and be gone whenever a board is in play.
TEST_F(ScreenBanners, PauseAndEndScreensShowOneAndTheBoardGetsItsSpaceBack) {
    StartLevel(4);
    ASSERT_TRUE(ads::Start(game, 40, false));
    ASSERT_TRUE(BannersLoaded());
    game.Frames(2);
    EXPECT_EQ(Shown(), Banner::None);

    game.Click("PauseBtn");
    game.Frames(1);
    EXPECT_EQ(Shown(), Banner::Bottom) << "pause screen";
    game.Click("PauseScreenResumeBtn");
    game.Frames(1);
    EXPECT_EQ(Shown(), Banner::None) << "back on the board";

    WinBoard();
    ASSERT_TRUE(WaitFor("BtnWinNext", 8));
    EXPECT_EQ(Shown(), Banner::Bottom) << "win screen";
    game.Seconds(3);
    game.Click("BtnWinNext");
    // The next board is not there at once after the click. Waiting for level 5 (4 + 1) to be in
    // progress keeps the check below from looking at the win screen that is still closing.
    ASSERT_TRUE(game.RunUntil([&] { return Gm().ActiveLevel == 5 && Gm().GameInProgress; }, 5));
    game.Frames(2);
    EXPECT_EQ(Shown(), Banner::None) << "the next level's board";

    LoseBoard();
    ASSERT_TRUE(WaitFor("BtnLoseNext", 8));
    EXPECT_EQ(Shown(), Banner::Bottom) << "lose screen";
}

TEST_F(ScreenBanners, TheOtherModesPauseScreensShowOneToo) {
    struct Case {
        game::SceneNames scene;
        const char* pause;
        const char* resume;
    };
    for (auto c : {Case{game::SceneNames::DragGameArea, "PauseBtn", "PauseScreenResumeBtn"},
                   Case{game::SceneNames::ConnectGameArea, "PauseBtn", "PauseScreenResumeBtn"}}) {
        SCOPED_TRACE(int(c.scene));
        // Each mode gets a new world and a start-up of its own, so a banner loaded for the first
        // cannot help the second.
        engine::World::Reset();
        game.LoadScene(game::BuildIndex(c.scene));
        game.Frames(2);
        ASSERT_TRUE(ads::Start(game, 40, false));
        ASSERT_TRUE(BannersLoaded());
        game.Frames(2);
        EXPECT_EQ(Shown(), Banner::None) << "in play";
        game.Click(c.pause);
        game.Frames(1);
        EXPECT_EQ(Shown(), Banner::Bottom) << "paused";
        game.Click(c.resume);
        game.Frames(1);
        EXPECT_EQ(Shown(), Banner::None) << "resumed";
    }
}

TEST_F(ScreenBanners, ReviewModeShowsNoBannerAnywhere) {
    // Replaces the server values from SetUp, and has to do so before start-up fetches them.
    platform::RemoteConfig::UseServerJson({{"Reviewbool", true}, {"AdTime", 100000}});
    OpenMenu();
    ASSERT_TRUE(ads::Start(game, 40, false));
    // A fixed wait in place of BannersLoaded, since this test does not expect a banner to arrive.
    // 30 s gives an unwanted one time to show up.
    game.Seconds(30);
    EXPECT_EQ(Shown(), Banner::None);
}

} // namespace
} // namespace scenario
