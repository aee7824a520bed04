// The offer to play a special level after a video, with the server's "SLevelPopup" on.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "engine/prefs/player_prefs.hpp"
#include "main_mode_fixture.hpp"
#include "support/ads_test.hpp"
#include "mediation/custom_ads_script.hpp"
#include "platform/remote_config.hpp"
#include "platform/services_settings.hpp"
#include "shell/level_catalogue.hpp"
#include "shell/scene_names.hpp"

namespace scenario {
namespace {
using engine::PlayerPrefs;
using game::MissionType;

// Checks when a special level is offered against a rewarded video and what each answer does. Play
// acts out a whole launch: it resets the world, opens the preferences file in the same directory,
// sets the level and goes from the splash through the menu into the level. What an earlier launch
// saved is therefore what the next one finds, which the test that plays one level twice depends
// on.
class SpecialLevelOffer : public MainModeOnDisk {
protected:
    void SetUp() override {
        MainModeOnDisk::SetUp();
        platform::RemoteConfig::UseServerJson({{"SLevelPopup", true}});
    }
    // Levels count from 1 while the catalogue counts from 0, so the entry at index 4 is level 5;
    // -1 means no level has the style.
    static int FirstLevelOf(MissionType style) {
        auto catalogue = game::LevelCatalogue::Load();
        for (size_t i = 0; i < catalogue.AllMissionsSet.size(); ++i)
            if (catalogue.AllMissionsSet[i].LevelData.myMissionType == style) return int(i) + 1;
        return -1;
    }
    /// A launch through the splash, with the services, straight into `level`.
    void Play(int level) {
        engine::World::Reset();
        ASSERT_TRUE(PlayerPrefs::UseFile(dir));
        PlayerPrefs::SetInt("IniSystemsValues", 1);
        PlayerPrefs::SetInt("_PrivacyPolicy", 1);
        PlayerPrefs::SetInt("_Level", level);
        // With this flag false the game stops at the menu, where the play button is then clicked.
        game::GameplayManager::ShouldStartGameplay = false;
        game.LoadScene(game::BuildIndex(game::SceneNames::Splash));
        ASSERT_TRUE(game.RunUntil([&] {
            // Runs on each poll, so an app-open ad is closed whenever it turns up before the menu.
            testing_support::ads::CloseAppOpen(game);
            return game.IsActive("MainMenuArea");
        }, 20));
        game.Click("BtnPlayMode_Main");
        game.Frames(3);
        ASSERT_EQ(Gm().ActiveLevel, level);
    }
};

TEST_F(SpecialLevelOffer, AVideoOpensTheLevelOnceAndNoThanksSkipsIt) {
    const int box = FirstLevelOf(MissionType::SpecialMatchEmojisInBox);
    Play(box);
    ASSERT_TRUE(game.IsActive("SpecialLevelPopup"));
    game.Click("BtnSpecialLevelYes");
    auto& ads = *TorvexMediation::CustomAdsScript::Instance;
    EXPECT_EQ(ads.videoType, TorvexMediation::VideoType::SpecialLevelReward);
    EXPECT_TRUE(game.IsActive("SpecialLevelPopup")) << "nothing opens before the reward";
    // Calls the reward callback directly, in place of a video watched to its end.
    ads.RewardFunction("admob");
    ASSERT_TRUE(game.RunUntil([&] { return !game.IsActive("SpecialLevelPopup"); }, 2));
    EXPECT_TRUE(Gm().SpecialLevelStarted);
    EXPECT_EQ(PlayerPrefs::GetInt(game::GameplayManager::SpecialMissionString), box);

    Play(box);
    EXPECT_FALSE(game.IsActive("SpecialLevelPopup")) << "the same level does not ask again";

    // A different level from the one stored above, so the offer is made again.
    const int dark = FirstLevelOf(MissionType::SpecialMatchEmojisInDark);
    Play(dark);
    ASSERT_TRUE(game.IsActive("SpecialLevelPopup"));
    game.Click("BtnSpecialLevelNoThanks");
    game.Frames(3);
    EXPECT_EQ(PlayerPrefs::GetInt("_Level"), dark + 1) << "the special level is skipped";
}

TEST_F(SpecialLevelOffer, IsNotMadeOnNormalOrThreeConnectLevels) {
    for (MissionType style : {MissionType::Normal, MissionType::Special3ConnectEmoji}) {
        Play(FirstLevelOf(style));
        EXPECT_FALSE(game.IsActive("SpecialLevelPopup")) << int(style);
    }
}

} // namespace
} // namespace scenario
