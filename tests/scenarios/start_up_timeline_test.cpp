/*
 * Runs the start-up from the splash twice, as a first launch and as a returning player's, and
 * checks the times the game notes in StartUpTimeline. A step is looked up by its exact text, and a
 * negative time means it has not been reached. Settings and saved values go in before the splash
 * loads; TestGame then runs the game until the menu is interactive. After that the times are
 * compared: plugins one after another, with the fixed waits between the stages.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "mediation/custom_ads_script.hpp"
#include "mediation/plugins_initializer_script.hpp"
#include "mediation/plugins_in_use.hpp"
#include "mediation/sdk_manager.hpp"
#include "mediation/start_up_timeline.hpp"
#include "platform/remote_config.hpp"
#include "platform/services_settings.hpp"
#include "puzzle/gameplay_manager.hpp"
#include "shell/scene_names.hpp"
#include "support/ads_test.hpp"
#include "support/test_game.hpp"

namespace {
using nlohmann::json;
using TorvexMediation::StartUpTimeline;

struct LaunchCase {
    const char* name;
    bool returning;
};

/// A launch from the splash on the default stand-in services, followed through the start-up's
/// timeline: a first launch up to the privacy screen and on to the menu, a returning player's
/// launch (its app-open ad closed as a player would) up to the menu.
class LaunchTimeline : public ::testing::TestWithParam<LaunchCase> {
protected:
    void SetUp() override { game::GameplayManager::ShouldStartGameplay = false; }
    void TearDown() override {
        // The JSON given to these two classes would outlast the test, so the defaults come back
        // here, which also happens when an ASSERT ends the test body early.
        platform::ServicesSettings::UseDefaultFile();
        platform::RemoteConfig::UseDefaultServerFile();
    }
    static double At(const std::string& step) { return StartUpTimeline::At(step); }
    // GDPR and Firebase carry a suffix in their timeline steps and the lookup needs the exact
    // text: without it their times would come back negative, as if they had not started.
    static std::string Named(TorvexMediation::PluginsInUse p) {
        std::string name(TorvexMediation::PluginName(p));
        if (p == TorvexMediation::PluginsInUse::GDPR) return name + " (consent)";
        if (p == TorvexMediation::PluginsInUse::Firebase) return name + " (remote configuration)";
        return name;
    }
    // The ad is closed on each check because the moment it opens is not known here, and a
    // returning player's start-up goes on after it closes. False means the step did not come
    // within the limit.
    bool RunUntil(const std::string& step, float within) {
        return game.RunUntil([&] {
            testing_support::ads::CloseAppOpen(game);
            return At(step) >= 0;
        }, within);
    }

    testing_support::TestGame game;
};

TEST_P(LaunchTimeline, ReachesItsScreensInOrderWithEveryPluginReportedAndEveryFixedWaitKept) {
    platform::ServicesSettings::UseJson({{"mediation", {{"maxSdkKey", "test-key"}, {"adjustAppToken", "abcdef012345"}}}});
    platform::RemoteConfig::UseServerJson(json::object());
    if (GetParam().returning) {
        // These two values make the launch a returning one; they are stored before the splash
        // loads so that start-up finds them.
        engine::PlayerPrefs::SetInt("_PrivacyPolicy", 1);
        TorvexMediation::CustomAdsScript::SetSeassionNumber(1);
    }
    game.LoadScene(game::BuildIndex(game::SceneNames::Splash));
    if (!GetParam().returning) {
        ASSERT_TRUE(RunUntil("privacy screen interactive", 10));
        EXPECT_LT(At("privacy screen interactive") - At("start-up ready"), 0.1) << "asked as soon as start-up is ready";
        game.Click("BtnPrivacyAccept");
    }
    ASSERT_TRUE(RunUntil("main menu interactive", 10));

    // The services one after another, each started once the one before has reported.
    const double starting = At("services starting");
    ASSERT_GE(starting, 0);
    // Moves along the chain: the first plugin is held against the start of the services, each
    // later one against the report of the one before it.
    double previous = starting;
    const auto& order = TorvexMediation::SDKManager::Instance->pluginsInitializerScript->PluginOrder;
    ASSERT_EQ(order.size(), 6u);
    for (auto plugin : order) {
        const double started = At("plugin " + Named(plugin) + " started");
        const double reported = At("plugin " + Named(plugin) + " reported Successfull");
        ASSERT_GE(started, 0) << Named(plugin);
        ASSERT_GE(reported, started) << Named(plugin) << " reported, and successfully, on the default services";
        EXPECT_GE(started, previous) << Named(plugin);
        previous = reported;
    }
    // The 1e-3 leaves room for rounding in the times: a wait of 0.9995 passes, one of 0.99 does
    // not.
    EXPECT_GE(At("plugin " + Named(order.front()) + " started") - starting, 1.0 - 1e-3) << "a second before the first";
    const double finished = At("all services finished");
    EXPECT_GE(finished - previous, 1.0 - 1e-3) << "the loading bar's second before success";
    const double ready = At("start-up ready");
    const double adClosed = At("app-open ad closed");
    if (GetParam().returning) {
        ASSERT_GE(adClosed, finished) << "a returning player's launch shows the app-open ad at the end of start-up";
        EXPECT_GE(ready - adClosed, 1.0 - 1e-3) << "the splash goes on a second after it";
    } else {
        EXPECT_LT(adClosed, 0) << "never on the first launch";
        EXPECT_GE(ready - finished, 1.0 - 1e-3);
    }
    const double gameScene = At("game scene loading");
    // On a first launch this wait is counted from the tap on Accept, since the privacy screen
    // stands between start-up being ready and the menu.
    const double from = GetParam().returning ? ready : At("privacy accepted");
    EXPECT_GE(gameScene - from, 0.5 - 1e-3) << "half a second before the game scene loads";
    EXPECT_GE(At("main menu interactive"), gameScene);
    // Every step is a line of the log too.
    for (const auto& s : StartUpTimeline::Steps()) EXPECT_TRUE(engine::Log::Contains("s: " + s.what)) << s.what;
}

INSTANTIATE_TEST_SUITE_P(Launches, LaunchTimeline,
                         ::testing::Values(LaunchCase{"FirstLaunch", false}, LaunchCase{"ReturningPlayer", true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
