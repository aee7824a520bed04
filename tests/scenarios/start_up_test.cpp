/*
 * Drives whole app launches from the splash scene and checks when the privacy prompt, the main
 * menu or a level appears. A test first sets the faked service and server JSON if it needs to,
 * because Launch loads the splash scene and start-up begins from there. It then advances game time
 * with Seconds or polls with RunUntil, and finally reads scene state, stored preferences, the log
 * or recorded haptics. A repeated Launch within one test keeps the data folder, which is how
 * persistence across restarts is checked. Time bounds are in game seconds and are chosen to fall
 * on either side of the expected moment.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <unistd.h>
#include <string>

#include "engine/audio/audio.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/core/world.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "mediation/custom_ads_script.hpp"
#include "mediation/plugins_initializer_script.hpp"
#include "mediation/sdk_manager.hpp"
#include "platform/test_ad_screen.hpp"
#include "platform/haptics.hpp"
#include "platform/remote_config.hpp"
#include "platform/services_settings.hpp"
#include "puzzle/gameplay_manager.hpp"
#include "shell/scene_names.hpp"
#include "shell/vibration_manager.hpp"
#include "support/ads_test.hpp"
#include "support/test_game.hpp"

namespace {
using engine::AudioMixer;
using engine::Log;
using engine::PlayerPrefs;
using engine::World;
using nlohmann::json;
using TorvexMediation::CustomAdsScript;
using TorvexMediation::InitializationProcess;

/// Launches of the app from the splash scene on one data folder, so a second launch is a real
/// restart: a new world and the store read back from its file.
class StartUp : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test name and process id keep test processes running side by side out of each
        // other's folder.
        dir = std::filesystem::temp_directory_path() / (std::string("linkmoji_start_up_") + info->name() + "_" + std::to_string(::getpid()));
        // Process ids get reused, so a folder left by an aborted run is cleared; otherwise a first
        // launch could find old preferences.
        std::filesystem::remove_all(dir);
        platform::ServicesSettings::UseJson(json::object());
        platform::RemoteConfig::UseServerJson(json::object());
    }
    void TearDown() override {
        // The game goes first, while its file store is still in place; only then is the store
        // moved to memory and the folder deleted.
        game.reset();
        PlayerPrefs::UseMemory();
        std::filesystem::remove_all(dir);
        platform::ServicesSettings::UseDefaultFile();
        platform::RemoteConfig::UseDefaultServerFile();
        AudioMixer::Main().ResetVolumes();
    }

    // Starts the app on the current data folder. A failed assertion in here leaves only this
    // helper, so the calling test carries on with the failure recorded.
    void Launch() {
        // Assigning the new game alone would build it before the old one is destroyed; the
        // explicit reset ensures that two never overlap.
        game.reset();
        game = std::make_unique<testing_support::TestGame>();
        // The store must be attached before the splash scene loads, so that start-up reads what
        // the previous launch saved.
        ASSERT_TRUE(PlayerPrefs::UseFile(dir));
        // The main mixer outlives the game object, so volumes set during an earlier launch would
        // otherwise carry over into this one.
        AudioMixer::Main().ResetVolumes();
        engine::Audio::UseNull();
        game->LoadScene(game::BuildIndex(game::SceneNames::Splash));
        game->Frames(1);
    }
    bool InScene(game::SceneNames s) { return World::Get().activeSceneIndex() == game::BuildIndex(s); }
    // The scene index alone is not enough: the same scene also hosts gameplay, where MainMenuArea
    // is inactive.
    bool OnMainMenu() { return InScene(game::SceneNames::GameArea) && game->IsActive("MainMenuArea"); }
    bool PrivacyShown() { return game->IsActive("PrivacyScreen"); }
    // Can be polled from the first frame on, since a manager that does not exist yet counts as not
    // finished.
    static bool AllServicesFinished() {
        auto sdk = TorvexMediation::SDKManager::Instance;
        return sdk && sdk->pluginsInitializerScript->AllSDKInitialized == InitializationProcess::Successfull;
    }
    static bool AppOpenAdShown() {
        auto* screen = platform::TestAdScreen::Find();
        return screen && screen->ShowingKind() == platform::TestAdKind::AppOpen;
    }
    // Dereferences the instance unchecked, so call it only after Launch has brought up the ads
    // script.
    static InitializationProcess RemoteConfigState() {
        return CustomAdsScript::Instance->firebaseManager->FirebaseInitialized;
    }
    // Waits up to the given game seconds for the prompt, then accepts it. The click is skipped if
    // the prompt never appears.
    void AcceptPrivacy(float within = 6) {
        ASSERT_TRUE(game->RunUntil([&] { return PrivacyShown(); }, within));
        game->Click("BtnPrivacyAccept");
    }
    // Compares as text because the defaults have mixed types; the key in the message tells which
    // entry differs.
    static void ExpectEveryReaderOnTheDefaults() {
        for (const auto& [key, value] : CustomAdsScript::AddRemoteConfigDefaultValues()) {
            auto v = CustomAdsScript::GetRemoteValue(key);
            EXPECT_EQ(v.StringValue(), platform::ConfigDefaultText(value)) << key;
        }
    }

    std::filesystem::path dir;
    // Null until the first Launch.
    std::unique_ptr<testing_support::TestGame> game;
};

TEST_F(StartUp, FirstLaunchAsksForPrivacyOnlyOnceTheServicesAreReadyAndStoresTheAcceptance) {
    Launch();
    // The fallback of -5 tells a stored 0 from a key that was never written.
    EXPECT_EQ(PlayerPrefs::GetInt("&_ShowAppOpenOnlyOnce", -5), 0);
    EXPECT_EQ(CustomAdsScript::SeassionNumber(), 1);
    ASSERT_TRUE(game->RunUntil([] { return TorvexMediation::IsFinished(RemoteConfigState()); }, 3));
    // Remote configuration finishing is not enough to bring up the prompt; the remaining services
    // must finish too.
    EXPECT_FALSE(PrivacyShown());
    ASSERT_TRUE(game->RunUntil([] { return AllServicesFinished(); }, 5));
    EXPECT_FALSE(PrivacyShown());
    // Together with the next wait this brackets the one-second delay: nothing at 0.9 s, shown by
    // 1.2 s at the latest.
    game->Seconds(0.9f);
    EXPECT_FALSE(PrivacyShown()) << "readiness comes one second after the services finished";
    ASSERT_TRUE(game->RunUntil([&] { return PrivacyShown(); }, 0.3f));
    EXPECT_TRUE(CustomAdsScript::Instance->IsGameStartedFirstTime);
    EXPECT_EQ(PlayerPrefs::GetInt("_PrivacyPolicy", 0), 0);

    // The counter is static and may already be above zero, so only its increase is checked.
    int links = engine::Application::openedUrlCount;
    game->Click("BtnPrivacyPolicy");
    EXPECT_EQ(engine::Application::openedUrlCount, links + 1);
    EXPECT_TRUE(PrivacyShown());

    game->Click("BtnPrivacyAccept");
    EXPECT_EQ(PlayerPrefs::GetInt("_PrivacyPolicy", 0), 1);
    EXPECT_FALSE(PrivacyShown());
    ASSERT_TRUE(game->RunUntil([&] { return OnMainMenu(); }, 1));
    EXPECT_TRUE(Log::Contains(" Direct gameplay Bool value is : False"));
    EXPECT_FALSE(AppOpenAdShown()) << "no app-open ad on the first launch";
}

TEST_F(StartUp, TheNextLaunchGoesStraightOnToTheMenu) {
    Launch();
    AcceptPrivacy();
    ASSERT_TRUE(game->RunUntil([&] { return OnMainMenu(); }, 1));

    Launch();
    // Sampled on every poll, because a prompt that came and went before the menu would be missed
    // by a single check at the end.
    bool asked = false;
    EXPECT_TRUE(game->RunUntil([&] {
        asked = asked || PrivacyShown();
        // From the second launch on an app-open ad may cover the way to the menu, so the polling
        // condition also closes it.
        testing_support::ads::CloseAppOpen(*game);
        return OnMainMenu();
    }, 8));
    EXPECT_FALSE(asked);
    EXPECT_FALSE(CustomAdsScript::Instance->IsGameStartedFirstTime);
    // The first launch stored 0 here; the second moves it to 1.
    EXPECT_EQ(PlayerPrefs::GetInt("&_ShowAppOpenOnlyOnce", -5), 1);
    EXPECT_EQ(CustomAdsScript::SeassionNumber(), 2);
}

TEST_F(StartUp, DirectInGameStartsTheCurrentLevelAtOnce) {
    // Replaces the empty server JSON from SetUp and has to come before Launch to be part of the
    // fetch.
    platform::RemoteConfig::UseServerJson({{"DirectInGame", true}});
    Launch();
    AcceptPrivacy();
    ASSERT_TRUE(game->RunUntil([&] { return InScene(game::SceneNames::GameArea); }, 1));
    game->Frames(2);
    ASSERT_TRUE(game::GameplayManager::instance);
    EXPECT_TRUE(game::GameplayManager::instance->GameInProgress);
    EXPECT_FALSE(game->IsActive("MainMenuArea"));
    EXPECT_TRUE(Log::Contains(" Direct gameplay Bool value is : True"));
}

TEST_F(StartUp, WithoutNetworkEveryReaderStaysOnTheDefaults) {
    platform::ServicesSettings::UseJson({{"remoteConfig", {{"fetch", "error"}}}});
    // The server values differ from the defaults on purpose. If they leaked through the failed
    // fetch, AdTime would read 5 instead of 20 and DirectInGame would bypass the menu.
    platform::RemoteConfig::UseServerJson({{"AdTime", 5}, {"DirectInGame", true}});
    Launch();
    AcceptPrivacy();
    ASSERT_TRUE(game->RunUntil([&] { return OnMainMenu(); }, 1));
    EXPECT_EQ(RemoteConfigState(), InitializationProcess::Failed);
    EXPECT_TRUE(Log::Contains("Fetch Failed"));
    ExpectEveryReaderOnTheDefaults();
    EXPECT_DOUBLE_EQ(CustomAdsScript::GetRemoteValue("AdTime").DoubleValue(), 20.0);
    EXPECT_EQ(CustomAdsScript::GetRemoteValue("AdType").LongValue(), 1);
    EXPECT_TRUE(CustomAdsScript::GetRemoteValue("Showmodepopup").BooleanValue());
}

TEST_F(StartUp, AThrottledFetchIsLoggedAndTheGameGoesOn) {
    platform::ServicesSettings::UseJson({{"remoteConfig", {{"fetch", "throttled"}}}});
    Launch();
    AcceptPrivacy();
    ASSERT_TRUE(game->RunUntil([&] { return OnMainMenu(); }, 1));
    EXPECT_TRUE(Log::Contains("Fetch throttled until "));
    EXPECT_EQ(RemoteConfigState(), InitializationProcess::Failed);
    ExpectEveryReaderOnTheDefaults();
}

TEST_F(StartUp, AServiceThatNeverAnswersStillReachesTheMenuWithinTheBound) {
    platform::ServicesSettings::UseJson({{"remoteConfig", {{"fetch", "noAnswer"}}}});
    Launch();
    // The fetch gives up at about 1 + 10 = 11 s and readiness follows a second later, at about 12
    // s. At 11.5 s the prompt must still be hidden, and the 3 s allowed next reach to 14.5 s.
    game->Seconds(11.5f);
    EXPECT_FALSE(PrivacyShown()) << "start-up waits 1 s, remote configuration has 10 s, readiness comes later";
    AcceptPrivacy(3);
    ASSERT_TRUE(game->RunUntil([&] { return OnMainMenu(); }, 1));
    EXPECT_TRUE(Log::Contains("No answer from remote configuration within 10 s"));
    ExpectEveryReaderOnTheDefaults();
}

TEST_F(StartUp, TwoCoinPulsesTenMillisecondsApartGiveOneHaptic) {
    Launch();
    auto vib = game::VibrationManager::instance;
    ASSERT_TRUE(vib);
    vib->VibrateOnCashAdd();
    // Steps the world directly to get a gap of exactly 10 ms, instead of relying on the frame
    // length.
    World::Get().Step(0.01f);
    vib->VibrateOnCashAdd();
    EXPECT_EQ(platform::Haptics::PlayedCount(platform::HapticPattern::HeavyImpact), 1);
}

TEST_F(StartUp, HapticsSwitchedOffInSettingsStayOffAfterARestart) {
    Launch();
    AcceptPrivacy();
    ASSERT_TRUE(game->RunUntil([&] { return OnMainMenu(); }, 1));
    // Looked up only after the menu is reached, since the object belongs to the game scene and not
    // to the splash.
    if (!game->TryObject("SettingsScreen")) GTEST_SKIP() << "the game scene has no settings screen yet";
    game->Click("BtnSettings");
    ASSERT_TRUE(game->IsActive("SettingsScreen"));
    game->Click("BtnVibration");
    // The fallback of -1 makes a missing key fail, so the click must really have written 0.
    EXPECT_EQ(PlayerPrefs::GetInt("_$CanVibrate", -1), 0);

    Launch();
    ASSERT_TRUE(game->RunUntil([&] {
        testing_support::ads::CloseAppOpen(*game);
        return OnMainMenu();
    }, 8));
    game::VibrationManager::instance->VibrateOnWin();
    EXPECT_TRUE(platform::Haptics::PlayedPatterns().empty());
    game->Click("BtnSettings");
    // VibrationBtnOn is the object shown while haptics are off, just as MusicBtnOn is shown while
    // music is muted.
    EXPECT_TRUE(game->IsActive("VibrationBtnOn"));
}

TEST_F(StartUp, MusicSwitchedOffInSettingsStoresTheOffVolumeAndMutesTheMusicGroup) {
    Launch();
    AcceptPrivacy();
    ASSERT_TRUE(game->RunUntil([&] { return OnMainMenu(); }, 1));
    if (!game->TryObject("SettingsScreen")) GTEST_SKIP() << "the game scene has no settings screen yet";
    game->Click("BtnSettings");
    game->Click("BtnMusic");
    // Off is stored as 0.0001 rather than 0, because volume is converted to decibels by logarithm:
    // 20 * log10(0.0001) = -80, while 0 has no finite result.
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("_Music", -1), 0.0001f);
    float db = 0;
    ASSERT_TRUE(AudioMixer::Main().GetFloat(AudioMixer::kMusicVolume, db));
    EXPECT_FLOAT_EQ(db, -80.0f);
    EXPECT_TRUE(game->IsActive("MusicBtnOn"));
}

} // namespace

namespace {

// Same idea as the unanswered fetch, with the bound shortened to 5 s through the settings: the
// wait ends at about 1 + 5 = 6 s, so 5.5 s is still too early and the further 4 s are ample. The
// service is then marked Failed and start-up goes on.
TEST_F(StartUp, AnAdNetworkThatNeverReportsHoldsTheSplashOnlyUntilItsBound) {
    platform::ServicesSettings::UseJson(
        {{"ads", {{"admob", {{"initialize", "noAnswer"}}}}}, {"mediation", {{"pluginStartTimeoutSeconds", 5}}}});
    Launch();
    game->Seconds(5.5f);
    EXPECT_FALSE(PrivacyShown()) << "start-up waits 1 s, then AdMob has 5 s";
    AcceptPrivacy(4);
    EXPECT_EQ(TorvexMediation::SDKManager::Instance->pluginsInitializerScript->AdmobIsInitialized,
              InitializationProcess::Failed);
    ASSERT_TRUE(game->RunUntil([&] { return OnMainMenu(); }, 1));
}

} // namespace
