/*
 * Walks the running game through its menu, dialogs, levels and end screens and checks the frame
 * shown at each stop for readability and target faults. A test reaches a screen by clicks and game
 * time, then calls Look, which appends that screen's faults to a list in the fixture. The list is
 * compared with the empty text only at the end, so one run reports several bad screens together.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "challenge_fixture.hpp"
#include "connect_scene_fixture.hpp"
#include "engine/ui/input.hpp"
#include "main_mode_fixture.hpp"
#include "platform/remote_config.hpp"
#include "platform/services_settings.hpp"
#include "screen_faults.hpp"
#include "shell/mission_data.hpp"
#include "shell/mission_data_manager.hpp"
#include "shell/mode_manager.hpp"
#include "support/ads_test.hpp"

namespace {
namespace ads = testing_support::ads;
using accessibility_tests::Faults;
using accessibility_tests::Joined;
using engine::PlayerPrefs;
using game::MissionType;

class EveryMainModeScreen : public scenario::MainModeScene {
protected:
    ads::BannerServices services;
    // Not cleared between screens; gtest builds a new fixture for each test, so nothing carries
    // over to the next one.
    std::vector<std::string> faults;
    // Faults first runs one more frame and then judges the scene and picture of that moment, so
    // the screen must already be open and settled.
    void Look(const std::string& screen) {
        for (auto& f : Faults(game, screen)) faults.push_back(std::move(f));
    }
    void OpenMenu(int level, int gold = 10000) {
        LaunchToMenu(level, gold);
        ASSERT_TRUE(game.IsActive("MainMenuArea"));
    }
    // The screen has one second of game time after the click to become active. Returns void, as
    // ASSERT_TRUE requires.
    void Open(const std::string& button, const std::string& screen) {
        game.Click(button);
        game.Seconds(1);
        ASSERT_TRUE(game.IsActive(screen)) << screen;
    }
    // Finds the first mission of a style that is not a special tutorial. Levels count from 1, so a
    // match at index 0 gives level 1; -1 means no such mission, which the caller must reject.
    int LevelOf(MissionType style) {
        const auto& list = game::MissionDataManager::instance->AllMissionsSet;
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i].LevelData.myMissionType == style && !list[i].LevelData.ShowSpecialTutorial) return int(i) + 1;
        return -1;
    }
};

TEST_F(EveryMainModeScreen, MenuAndWhatOpensOverItReadAndHit) {
    OpenMenu(40);
    ASSERT_TRUE(ads::Start(game, 40, false));
    game.Frames(2);
    Look("menu");
    Open("BtnChallangeList", "ChallangeListScreen");
    Look("challenge list");
    game.Click("ChallangeListScreenClose");
    game.Seconds(1);
    Open("BtnShop", "ShopScreen");
    Look("shop, helps");
    game.Click("BtnCoinPanal");
    game.Seconds(1);
    Look("shop, coins");
    game.Click("BtnShopClose");
    game.Seconds(1);
    Open("BtnSettings", "SettingsScreen");
    Look("settings");
    game.Click("BtnSettingsClose");
    game.Seconds(1);
    Open("BtnLevelMap", "LevelMapScreen");
    Look("level map");
    game.Click("BtnLevelMapClose");
    game.Seconds(1);
    engine::Input::QueueKey(engine::KeyCode::Escape);
    game.Seconds(1);
    ASSERT_TRUE(game.IsActive("ExitDialog"));
    Look("exit dialog");
    EXPECT_EQ(Joined(faults), "");
}

// The prices a player cannot afford, in the shop, the challenge list and a help's panel.
TEST_F(EveryMainModeScreen, PricesAPlayerCannotAffordReadToo) {
    OpenMenu(40, 10);
    Open("BtnShop", "ShopScreen");
    Look("shop, helps, 10 coins");
    game.Click("BtnShopClose");
    game.Seconds(1);
    Open("BtnChallangeList", "ChallangeListScreen");
    Look("challenge list, 10 coins");
    StartLevel(7, 10, 0, 0);
    game.Seconds(1);
    Look("level, no helps");
    Open("HintBtn", "HintOutOfPanal");
    Look("hint panel, 10 coins");
    game.Click("HintOutOfPanalClose");
    game.Seconds(1);
    Open("AutoSolverBtn", "AutoSolverOutOfPanal");
    Look("solver panel, 10 coins");
    EXPECT_EQ(Joined(faults), "");
}

TEST_F(EveryMainModeScreen, LockedModeButtonsRead) {
    OpenMenu(5);
    ASSERT_TRUE(ads::Start(game, 40, false));
    // The unlock levels remote configuration may send, beyond the player's level.
    auto& modes = *game::ModeManager::instance;
    modes.Drag_PlayMode_UnlockLevel = 20;
    modes.Connect_PlayMode_UnlockLevel = 30;
    // Puts the new unlock levels into effect on the buttons. Level 5 is below both 20 and 30, so
    // both modes must show as locked.
    modes.SetupBtns();
    game.Frames(2);
    // Without these checks the sweep could pass on a menu that shows no lock at all.
    ASSERT_TRUE(game.IsActive("LockedBase_Drag"));
    ASSERT_TRUE(game.IsActive("LockedBase_Connect"));
    Look("menu, modes locked");
    EXPECT_EQ(Joined(faults), "");
}

TEST_F(EveryMainModeScreen, ALevelOfEachStyleItsPauseAndEndScreens) {
    for (MissionType style : {MissionType::Normal, MissionType::Special3ConnectEmoji, MissionType::SpecialMatchEmojisInBox,
                              MissionType::SpecialMatchEmojisInRow, MissionType::SpecialMatchEmojisInDark,
                              MissionType::SpecialHideAndShowEmoji, MissionType::SpecialArrowEmojiOpen}) {
        // LevelOf reads through the mission manager's instance, so a level is started before it is
        // asked.
        StartLevel(style == MissionType::Normal ? 5 : 1);
        const int level = LevelOf(style);
        ASSERT_GT(level, 0);
        StartLevel(level);
        game.Seconds(2);
        Look("level " + std::to_string(level) + " (style " + std::to_string(int(style)) + ")");
    }
    StartLevel(5);
    game.Click("PauseBtn");
    game.Seconds(1);
    Look("pause");
    // The level must be running again before WinBoard plays it.
    game.Click("PauseScreenResumeBtn");
    game.Seconds(1);
    WinBoard();
    ASSERT_TRUE(WaitFor("BtnWinNext", 8));
    game.Seconds(3);
    Look("win");
    StartLevel(6);
    LoseBoard();
    ASSERT_TRUE(WaitFor("BtnLoseNext", 8));
    game.Seconds(3);
    Look("lose");
    EXPECT_EQ(Joined(faults), "");
}

} // namespace
