#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "app/scene_dump.hpp"
#include "challenge_fixture.hpp"
#include "connect_scene_fixture.hpp"
#include "engine/ui/input.hpp"
#include "main_mode_fixture.hpp"
#include "platform/remote_config.hpp"
#include "platform/services_settings.hpp"
#include "screen_check.hpp"
#include "shell/mission_data.hpp"
#include "shell/mission_data_manager.hpp"
#include "support/ads_test.hpp"

namespace {
namespace ads = testing_support::ads;
using engine::PlayerPrefs;
using game::MissionType;

/// The stand-in networks with a MAX key, so banners load, and no interstitial in the way.
struct BannerServices {
    BannerServices() {
        platform::ServicesSettings::UseJson({{"mediation", {{"maxSdkKey", "test-key"}}}});
        platform::RemoteConfig::UseServerJson({{"AdTime", 100000}, {"StartAdTime", 100000}});
    }
    ~BannerServices() {
        platform::ServicesSettings::UseDefaultFile();
        platform::RemoteConfig::UseDefaultServerFile();
    }
};

/// Every readability and target rule over the frame on the screen now; each fault a line
/// naming the screen.
std::vector<std::string> Faults(testing_support::TestGame& game, const std::string& screen) {
    game.Frames(1);
    const accessibility::ScreenCheck check(nlohmann::json::parse(app::DumpScene()));
    auto shot = game.Picture();
    std::vector<std::string> out;
    if (!shot) return {screen + ": no picture"};
    const accessibility::Picture picture{static_cast<const std::uint8_t*>(shot->pixels), shot->w, shot->h, shot->pitch};
    for (const auto& f : check.All(&picture)) out.push_back(screen + ": " + f);
    return out;
}

std::string Joined(const std::vector<std::string>& v) {
    std::string s;
    for (const auto& line : v) s += "\n  " + line;
    return s;
}

class EveryMainModeScreen : public scenario::MainModeScene {
protected:
    BannerServices services;
    std::vector<std::string> faults;
    void Look(const std::string& screen) {
        for (auto& f : Faults(game, screen)) faults.push_back(std::move(f));
    }
    void OpenMenu(int level) {
        engine::World::Reset();
        PlayerPrefs::SetInt("IniSystemsValues", 1);
        PlayerPrefs::SetInt("_Level", level);
        PlayerPrefs::SetInt("Gold_", 10000);
        game::GameplayManager::ShouldStartGameplay = false;
        game.LoadScene(kGameArea);
        game.Frames(2);
        ASSERT_TRUE(game.IsActive("MainMenuArea"));
    }
    void Open(const std::string& button, const std::string& screen) {
        game.Click(button);
        game.Seconds(1);
        ASSERT_TRUE(game.IsActive(screen)) << screen;
    }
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

TEST_F(EveryMainModeScreen, ALevelOfEachStyleItsPauseAndEndScreens) {
    for (MissionType style : {MissionType::Normal, MissionType::Special3ConnectEmoji, MissionType::SpecialMatchEmojisInBox,
                              MissionType::SpecialMatchEmojisInRow, MissionType::SpecialMatchEmojisInDark,
                              MissionType::SpecialHideAndShowEmoji, MissionType::SpecialArrowEmojiOpen}) {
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
