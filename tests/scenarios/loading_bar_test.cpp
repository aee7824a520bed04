/*
 * Launches the splash with one outside service slowed down, or the game scene with no splash at
 * all, and follows the service start-up frame by frame until it declares success. Launch puts the
 * settings in place, loads the scene and picks up the loading bar from the service layer; the
 * tests then poll the plugin states and compare the bar's text and fill with the time spent. The
 * settings and the remote config are set through static calls, so TearDown puts the default files
 * back after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/time.hpp"
#include "engine/ui/image.hpp"
#include "mediation/custom_ads_script.hpp"
#include "mediation/loading_script.hpp"
#include "mediation/plugins_initializer_script.hpp"
#include "mediation/sdk_manager.hpp"
#include "platform/remote_config.hpp"
#include "platform/services_settings.hpp"
#include "shell/scene_names.hpp"
#include "support/ads_test.hpp"
#include "support/test_game.hpp"

namespace {
using nlohmann::json;
using TorvexMediation::InitializationProcess;
using TorvexMediation::IsFinished;
using TorvexMediation::PluginsInitializerScript;
using TorvexMediation::SDKManager;

PluginsInitializerScript& Plugins() { return *SDKManager::Instance->pluginsInitializerScript; }
// Asks the six services one by one and leaves AllSDKInitialized out, so a test can time the gap
// between the last service finishing and start-up declaring success. Needs a loaded scene, because
// Plugins() goes through SDKManager::Instance.
bool EveryServiceFinished() {
    auto& p = Plugins();
    return IsFinished(p.GDPRInitialization) && IsFinished(p.FirebaseInitialized) && IsFinished(p.AdmobIsInitialized) &&
           IsFinished(p.MaxMediationIsInitialized) && IsFinished(p.GameAnalyticsInitialization) &&
           IsFinished(p.AdjustInitialization);
}

/// The splash of a launch whose outside services take their time (the services settings slow
/// the MAX network's start down), watched frame by frame.
class LoadingBar : public ::testing::Test {
protected:
    void TearDown() override {
        platform::ServicesSettings::UseDefaultFile();
        platform::RemoteConfig::UseDefaultServerFile();
    }
    // The plugin timeout of 120 seconds stays well above the 44 seconds used below, so the slow
    // start is not cut short. Settings and remote config go in before the scene loads, and the bar
    // is read after the scene has run a frame.
    void Launch(double maxStartSeconds) {
        platform::ServicesSettings::UseJson(
            {{"mediation", {{"maxSdkKey", "test-key"}, {"pluginStartTimeoutSeconds", 120}}},
             {"ads", {{"max", {{"initSeconds", maxStartSeconds}}}}}});
        platform::RemoteConfig::UseServerJson(json::object());
        game.LoadScene(game::BuildIndex(game::SceneNames::Splash));
        game.Frames(1);
        bar = SDKManager::Instance->loadingScript;
        ASSERT_TRUE(bar) << "the splash hands its loading bar to the service layer";
    }
    std::string Text() { return game.TextOf("LoadingText"); }
    float Fill() { return game.Object("LoadingFill").GetComponent<engine::Image>()->fillAmount; }

    testing_support::TestGame game;
    engine::Ref<TorvexMediation::LoadingScript> bar;
};

TEST_F(LoadingBar, AStartUpOfFortyFiveSecondsRotatesTheTextsAndFillsTheBarOnSuccess) {
    Launch(44);
    ASSERT_TRUE(bar->IsUsingLoading);
    EXPECT_EQ(Fill(), 0.0f) << "nothing moves before start-up begins";

    // Every text change, with the seconds since start-up went in progress.
    std::vector<std::pair<float, std::string>> shown;
    // -1 stands for "not in progress yet". The first frame seen in progress sets it to 0 and each
    // later one adds a frame, so the times count from that moment and not from the launch.
    float inProgressFor = -1;
    float fillBeforeSuccess = 0;
    std::string last = Text();
    ASSERT_TRUE(game.RunUntil([&] {
        const auto state = Plugins().AllSDKInitialized;
        if (state == InitializationProcess::InProgress) {
            inProgressFor = inProgressFor < 0 ? 0 : inProgressFor + testing_support::TestGame::kFrame;
            fillBeforeSuccess = Fill();
        }
        // The second condition records the opening text at 0 seconds even when it has been showing
        // since the launch, which the comparison with the last text alone would miss.
        if (Text() != last || (shown.empty() && inProgressFor >= 0)) {
            last = Text();
            shown.emplace_back(inProgressFor, last);
        }
        return state == InitializationProcess::Successfull;
    }, 60));
    game.Frames(1);
    shown.emplace_back(inProgressFor, Text());

    const std::vector<std::pair<float, std::string>> expected{
        {0, "Getting Things Ready..."},
        {5, "Gathering Configurations..."},
        {10, "Generating World..."},
        {15, "Almost There..."},
        {20, "Taking More Time Than Usual..."},
        {25, "Sorry For The Delay..."},
        {30, "Hang On..."},
        {35, "Almost There... We Swear!..."},
        {40, "Thank You For Your Patience..."},
    };
    ASSERT_EQ(shown.size(), expected.size() + 1) << "the last late text stays until success";
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(shown[i].second, expected[i].second) << i;
        EXPECT_NEAR(shown[i].first, expected[i].first, 0.1f) << shown[i].second;
    }
    EXPECT_EQ(shown.back().second, "Going Through...");
    // 44 seconds for the network plus the one-second wait before success come to more than 45.
    EXPECT_GT(inProgressFor, 45.0f);
    EXPECT_NEAR(fillBeforeSuccess, inProgressFor * 0.01f, 0.01f) << "1 % of the bar a second while in progress";

    game.Seconds(0.95f);
    EXPECT_EQ(Fill(), 1.0f) << "the bar fills within a second of success";
    EXPECT_EQ(Text(), "Going Through...");
}

TEST_F(LoadingBar, StartUpWaitsASecondBeforeSuccessWhileTheBarIsInUse) {
    Launch(0.3);
    ASSERT_TRUE(game.RunUntil(EveryServiceFinished, 10));
    // Counting starts only when every service has finished, which keeps the 0.3 seconds of the
    // network's own start out of the result.
    float waited = 0;
    ASSERT_TRUE(game.RunUntil([&] {
        waited += testing_support::TestGame::kFrame;
        return Plugins().AllSDKInitialized == InitializationProcess::Successfull;
    }, 5));
    EXPECT_GE(waited, 1.0f);
    EXPECT_LE(waited, 2.1f);
}

TEST_F(LoadingBar, WithoutTheBarStartUpDeclaresSuccessWithoutTheSecondsWait) {
    platform::ServicesSettings::UseJson({{"mediation", {{"maxSdkKey", "test-key"}}}});
    // The game scene on its own, as tests and tools start it: no splash, so no bar.
    game.LoadScene(game::BuildIndex(game::SceneNames::GameArea));
    game.Frames(1);
    auto ads = TorvexMediation::CustomAdsScript::Instance;
    ASSERT_TRUE(ads);
    ASSERT_FALSE(SDKManager::Instance->loadingScript);
    // With no splash in this scene the test starts the services itself.
    ads->StartMediationPlugin();
    ASSERT_TRUE(game.RunUntil(EveryServiceFinished, 10));
    float waited = 0;
    ASSERT_TRUE(game.RunUntil([&] {
        waited += testing_support::TestGame::kFrame;
        return Plugins().AllSDKInitialized == InitializationProcess::Successfull;
    }, 5));
    // The limit of 0.6 lies below the 1.0 second minimum of the test above, so one fixed wait
    // could not satisfy both.
    EXPECT_LE(waited, 0.6f);
}

} // namespace
