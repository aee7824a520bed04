/*
 * Checks when the drag and connect modes open on the menu, and when the new-mode popup follows a
 * win. Each test sets the server's unlock levels and any stored keys first, then Launch starts a
 * new world on them and PlayAndWin takes the stored level through to its next button. Progress
 * lives in the folder `dir`, so launches within a test share it unless the folder is deleted. A
 * mode opens once the stored level is above its unlock level, or when its video key holds a
 * non-zero value.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "engine/core/log.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "main_mode_fixture.hpp"
#include "support/ads_test.hpp"
#include "mediation/custom_ads_script.hpp"
#include "platform/remote_config.hpp"
#include "platform/services_settings.hpp"
#include "shell/level_catalogue.hpp"
#include "shell/mode_manager.hpp"
#include "shell/scene_names.hpp"

namespace scenario {
namespace {
using engine::PlayerPrefs;
using nlohmann::json;

/// Launches through the splash on one data folder, with the unlock levels the server sends, so a
/// second launch is a real restart.
class ModeUnlocks : public MainModeOnDisk {
protected:
    void SetUp() override {
        MainModeOnDisk::SetUp();
        Server(30, 50, true);
    }
    // Takes the two unlock levels and the popup switch. Call it before Launch, so that the launch
    // starts with these values.
    static void Server(int drag, int connect, bool popup) {
        platform::RemoteConfig::UseServerJson({{"DragModeLevel", drag}, {"ConnectModeLevel", connect}, {"Showmodepopup", popup}});
    }
    /// A launch of a returning player on `level` (or on the stored level with 0), up to the menu.
    void Launch(int level = 0) {
        // The world is reset before the store is opened on `dir` again, so whatever the new launch
        // knows about the player comes from the stored keys.
        engine::World::Reset();
        ASSERT_TRUE(PlayerPrefs::UseFile(dir));
        PlayerPrefs::SetInt("IniSystemsValues", 1);
        PlayerPrefs::SetInt("_PrivacyPolicy", 1);
        if (level > 0) PlayerPrefs::SetInt("_Level", level);
        // Gold is written only when missing, so coins won before a restart are kept; the level is
        // overwritten whenever one is passed.
        if (!PlayerPrefs::HasKey("Gold_")) PlayerPrefs::SetInt("Gold_", 1000);
        game::GameplayManager::ShouldStartGameplay = false;
        game.LoadScene(game::BuildIndex(game::SceneNames::Splash));
        ASSERT_TRUE(game.RunUntil([&] {
            // An app-open ad may come up during the splash, so every poll tries to close one. The
            // result is ignored because usually there may be none.
            testing_support::ads::CloseAppOpen(game);
            return game.IsActive("MainMenuArea");
        }, 20));
        game.Frames(2);
    }
    bool Open(const std::string& mode) { return game.IsActive("BtnPlayMode_" + mode); }
    bool Locked(const std::string& mode) { return game.IsActive("LockedBase_" + mode); }
    /// The first normal-style level at or after `from`, so the board can be won by plain links.
    static int NormalLevelFrom(int from) {
        // Levels count from 1 and the list from 0, so level l sits at index l - 1. From 4 the
        // search covers levels 4 to 43 at most, and gives -1 if none is normal; callers assert on
        // that before using the level.
        auto catalogue = game::LevelCatalogue::Load();
        for (int l = from; l < from + 40 && l <= int(catalogue.AllMissionsSet.size()); ++l)
            if (catalogue.AllMissionsSet[size_t(l - 1)].LevelData.myMissionType == game::MissionType::Normal) return l;
        return -1;
    }
    /// Plays the stored level, from the menu's PLAY or as the reload after a level starts it, wins
    /// it and presses next.
    void PlayAndWin(bool fromMenu = true) {
        if (fromMenu) {
            game.Click("BtnPlayMode_Main");
        } else {
            // The flag must be set before the load, since it makes the loaded game scene start the
            // level instead of staying on the menu.
            game::GameplayManager::ShouldStartGameplay = true;
            engine::World::Get().LoadScene(game::BuildIndex(game::SceneNames::GameArea));
        }
        game.Frames(2);
        WinBoard();
        ASSERT_TRUE(WaitFor("BtnWinNext", 8));
        game.Seconds(3);
        game.Click("BtnWinNext");
        game.Frames(3);
    }
};

TEST_F(ModeUnlocks, EachModeOpensOnceTheLevelPassesItsUnlockLevel) {
    struct Case {
        int level;
        bool drag, connect;
    };
    // The cases sit on both sides of each limit: at level 30 drag is still locked and at 31 it is
    // open; connect does the same at 50 and 51.
    for (auto c : {Case{1, false, false}, Case{30, false, false}, Case{31, true, false}, Case{50, true, false},
                   Case{51, true, true}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        Launch(c.level);
        EXPECT_EQ(Open("Drag"), c.drag);
        EXPECT_EQ(Locked("Drag"), !c.drag);
        EXPECT_EQ(Open("Connect"), c.connect);
        EXPECT_EQ(Locked("Connect"), !c.connect);
        EXPECT_TRUE(Open("Main"));
    }
    Launch(12);
    EXPECT_EQ(game.TextOf("InfoLabel_Drag"), "UNLOCK AFTER 30 LEVELS");
    EXPECT_EQ(game.TextOf("InfoLabel_Connect"), "UNLOCK AFTER 50 LEVELS");
    Server(5, 0, true);
    Launch(3);
    // The label pads the number to two digits, so 5 reads "05".
    EXPECT_EQ(game.TextOf("InfoLabel_Drag"), "UNLOCK AFTER 05 LEVELS");
    EXPECT_TRUE(Open("Connect")) << "unlock level 0 opens the mode from the first level";
}

TEST_F(ModeUnlocks, AVideoOpensAModeForGoodAndAClosedOneLeavesItLocked) {
    Launch(3);
    ASSERT_TRUE(Locked("Drag"));
    game.Click("BtnUnlockVideo_Drag");
    game.Seconds(2);
    EXPECT_TRUE(Locked("Drag")) << "the video was closed early";
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(PlayerPrefs::GetInt("^PlayMode_Drag_VideoUnlock", -1), 0) << "a missing key is written 0 at set-up";

    game.Click("BtnUnlockVideo_Drag");
    // Reports the reward directly instead of playing the video to its end; this call is what
    // separates the second click from the first.
    TorvexMediation::CustomAdsScript::Instance->RewardFunction("admob");
    game.Seconds(2);
    EXPECT_TRUE(Open("Drag"));
    EXPECT_TRUE(Locked("Connect"));
    EXPECT_EQ(PlayerPrefs::GetInt("^PlayMode_Drag_VideoUnlock", -1), 1);
    EXPECT_TRUE(game.IsActive("NewBadge_Drag")) << "a fresh mode wears its badge";

    // With no level passed, the stored level stays 3, well below 30, so only the saved video key
    // can keep drag open.
    Launch();
    EXPECT_TRUE(Open("Drag")) << "remembered after a restart";
    EXPECT_TRUE(Locked("Connect"));
}

// A video unlock counted only when its stored value was above 0; any stored value but 0 opens
// the mode (a missing key does not).
TEST_F(ModeUnlocks, AnyNonZeroStoredVideoUnlockOpensTheMode) {
    for (int stored : {2, -3}) {
        SCOPED_TRACE(stored);
        engine::World::Reset();
        // The launch in the first pass writes 0 for connect's key, so the folder is deleted to
        // make that key missing again for the second value.
        std::filesystem::remove_all(dir);
        ASSERT_TRUE(PlayerPrefs::UseFile(dir));
        PlayerPrefs::SetInt("^PlayMode_Drag_VideoUnlock", stored);
        Launch(3);
        EXPECT_TRUE(Open("Drag"));
        EXPECT_TRUE(Locked("Connect")) << "its key was missing, then written 0";
    }
}

// A stored level of 0 or below kept every mode locked, even with unlock level 0; the modes open
// as for level 1 and the log names the stored value.
TEST_F(ModeUnlocks, AStoredLevelBelowOneOpensTheModesAsLevelOne) {
    Server(0, 0, true);
    for (int stored : {0, -5}) {
        SCOPED_TRACE(stored);
        engine::World::Reset();
        ASSERT_TRUE(PlayerPrefs::UseFile(dir));
        // Stored before a Launch without a level, because Launch would leave 0 or a negative
        // number out of the store.
        PlayerPrefs::SetInt("_Level", stored);
        engine::Log::Clear();
        Launch();
        EXPECT_TRUE(Open("Drag"));
        EXPECT_TRUE(Open("Connect"));
        EXPECT_TRUE(engine::Log::Contains("stored level " + std::to_string(stored) + " is below 1"));
        // Goes past the menu's look: the click has to land in the connect scene itself.
        game.Click("BtnPlayMode_Connect");
        game.Frames(3);
        EXPECT_EQ(engine::World::Get().activeSceneIndex(), game::BuildIndex(game::SceneNames::ConnectGameArea));
    }
}

TEST_F(ModeUnlocks, ThePopupShowsOnceRightAfterTheLevelThatReachesTheUnlockLevel) {
    const int level = NormalLevelFrom(4);
    ASSERT_GT(level, 0);
    // The unlock level equals the level about to be played, so drag is locked now and opens when
    // the win stores level + 1. Connect at 200 stays out of reach, as the level is 43 at most.
    Server(level, 200, true);
    Launch(level);
    ASSERT_TRUE(Locked("Drag"));
    PlayAndWin(false);
    EXPECT_TRUE(game.IsActive("ModeUnlockPopup"));
    EXPECT_TRUE(game.IsActive("PopupImage_Drag"));
    EXPECT_FALSE(game.IsActive("PopupImage_Connect"));
    EXPECT_EQ(PlayerPrefs::GetInt("_Level"), level + 1);
    game.Seconds(2);
    EXPECT_TRUE(game.IsActive("ModeUnlockPopup")) << "the screen waits for the popup's button";

    game.Click("MainPopupBtn");
    game.Frames(3);
    // The popup's button reloads the scene, so the manager is looked up afresh rather than kept
    // from before the click.
    ASSERT_TRUE(game::GameplayManager::instance);
    EXPECT_TRUE(game::GameplayManager::instance->GameInProgress) << "the next level starts after the reload";
    EXPECT_FALSE(game.IsActive("ModeUnlockPopup"));
    EXPECT_TRUE(game::ModeManager::instance->Drag_PlayMode->IsUnlocked);
}

TEST_F(ModeUnlocks, TheCoinHeaderBehindTheNewModePopupShowsTheBalanceTheWinPaid) {
    const int level = NormalLevelFrom(4);
    ASSERT_GT(level, 0);
    Server(level, 200, true);
    Launch(level);
    // Read after Launch, so the starting gold is already in it and any rise comes from the win.
    const int before = PlayerPrefs::GetInt("Gold_");
    PlayAndWin(false);
    ASSERT_TRUE(game.IsActive("ModeUnlockPopup"));
    // Without a payout, a header that never updated would still match the balance, and the last
    // check would prove nothing.
    ASSERT_GT(PlayerPrefs::GetInt("Gold_"), before) << "the win paid nothing";
    game.Seconds(4); // the counter's count-up
    EXPECT_EQ(game.TextOf("HeaderCashText"), std::to_string(PlayerPrefs::GetInt("Gold_")));
}

TEST_F(ModeUnlocks, NoPopupWhenTurnedOffOrTheModeWasOpenedByVideo) {
    const int level = NormalLevelFrom(4);
    ASSERT_GT(level, 0);
    Server(level, 200, false);
    Launch(level);
    PlayAndWin();
    EXPECT_FALSE(game.IsActive("ModeUnlockPopup"));
    ASSERT_TRUE(game::GameplayManager::instance);
    EXPECT_TRUE(game::GameplayManager::instance->GameInProgress) << "next went straight on to the next level";
    EXPECT_TRUE(game::ModeManager::instance->Drag_PlayMode->IsUnlocked) << "the unlock itself still happens";

    // The popup is switched on again and Launch puts the level back, so this win crosses the same
    // limit as before. Drag is already open through its stored video key by then, so there is no
    // new mode to announce.
    Server(level, 200, true);
    PlayerPrefs::SetInt("^PlayMode_Drag_VideoUnlock", 1);
    Launch(level);
    PlayAndWin();
    EXPECT_FALSE(game.IsActive("ModeUnlockPopup"));
}

} // namespace
} // namespace scenario
