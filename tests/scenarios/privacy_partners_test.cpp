/*
 * Launches the game with a chosen set of partner switches and checks that the text of the privacy
 * screen agrees with what the game then does. Launch writes the switches to a settings file and
 * runs from the splash to the privacy screen. A test reads the text there, accepts, lets the menu
 * run for 3 s and then asks the delivery record which services were sent events. Acceptance has to
 * come before that last step, since the events of interest follow it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/core/world.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "mediation/plugins_initializer_script.hpp"
#include "mediation/sdk_manager.hpp"
#include "platform/analytics_delivery.hpp"
#include "platform/remote_config.hpp"
#include "platform/services_settings.hpp"
#include "puzzle/gameplay_manager.hpp"
#include "shell/scene_names.hpp"
#include "support/test_game.hpp"

namespace {
using nlohmann::json;
using platform::AnalyticsDelivery;
using TorvexMediation::InitializationProcess;

/// A first launch on a services settings file, up to the privacy screen.
class PrivacyPartners : public ::testing::Test {
protected:
    // `folder` is set only by the test that keeps its prefs on disk. There the world is reset and
    // the prefs go back to memory before the folder is deleted, so that nothing still works on
    // files in it. The default settings likewise return before `dir`, which holds the settings
    // file, is removed.
    void TearDown() override {
        if (!folder.empty()) {
            engine::World::Reset();
            engine::PlayerPrefs::UseMemory();
            std::filesystem::remove_all(folder);
        }
        platform::ServicesSettings::UseDefaultFile();
        platform::RemoteConfig::UseDefaultServerFile();
        std::filesystem::remove_all(dir);
    }
    void Launch(const json& settings) {
        // The directory carries the running test's name, so that tests do not overwrite each
        // other's settings file.
        dir = std::filesystem::temp_directory_path() /
              (std::string("linkmoji_partners_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
        const auto file = dir / "services.json";
        // The stream is a temporary and closes at the end of this statement, so the file is
        // completely written before UseFile reads it.
        std::ofstream(file) << settings.dump(2);
        // UseFile returns an empty optional when it has accepted the file.
        ASSERT_EQ(platform::ServicesSettings::UseFile(file), std::nullopt);
        platform::RemoteConfig::UseServerJson(json::object());
        game::GameplayManager::ShouldStartGameplay = false;
        game.LoadScene(game::BuildIndex(game::SceneNames::Splash));
        ASSERT_TRUE(game.RunUntil([&] { return game.IsActive("PrivacyScreen"); }, 30));
    }
    // Flushes until nothing is pending, because one flush need not empty the queue; events still
    // waiting would look as if they had never been sent. The result has one entry per event, so a
    // service can appear several times.
    static std::vector<std::string> ServicesThatReceived() {
        while (AnalyticsDelivery::PendingCount() > 0) AnalyticsDelivery::Flush();
        std::vector<std::string> out;
        for (const auto& e : AnalyticsDelivery::DeliveredThisRun()) out.push_back(e["service"]);
        return out;
    }
    static bool Has(const std::vector<std::string>& v, const std::string& s) {
        return std::find(v.begin(), v.end(), s) != v.end();
    }
    std::filesystem::path dir, folder;
    testing_support::TestGame game;
};

TEST_F(PrivacyPartners, ThePrivacyScreenSaysWhatThisBuildDoes) {
    // On a data folder of its own, so the file the screen names is the one the events go to.
    engine::World::Reset();
    // The process id keeps two runs at the same time apart, and the removal below clears what an
    // earlier run with the same id left. The prefs must move here before Launch, so that the game
    // writes to this folder from its start.
    folder = std::filesystem::temp_directory_path() / ("linkmoji_privacy_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    ASSERT_TRUE(engine::PlayerPrefs::UseFile(folder));
    Launch({{"mediation", {{"maxSdkKey", "test-key"}}}});
    const std::string text = game.TextOf("PolicyText");
    EXPECT_NE(text.find("In this build the ad and statistics partners are stand-ins inside the game: the ads are test "
                        "ads, and nothing leaves this device."),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("Play statistics are written to analytics.jsonl in the game's data folder (" +
                        platform::AnalyticsDelivery::Folder().string() + ")."),
              std::string::npos)
        << text;
    for (const char* name : {"AdMob", "AppLovin", "Firebase", "GameAnalytics", "Adjust"})
        EXPECT_EQ(text.find(name), std::string::npos) << "a stand-in build names " << name;

    game.Click("BtnPrivacyAccept");
    ASSERT_TRUE(game.RunUntil([&] { return game.IsActive("MainMenuArea"); }, 5));
    game.Seconds(3);
    // This call also flushes the queue, so it has to come before the file is opened below.
    ASSERT_FALSE(ServicesThatReceived().empty());
    std::ifstream delivered(folder / "analytics.jsonl");
    std::string line;
    EXPECT_TRUE(std::getline(delivered, line)) << "the events are not where the screen says";
}

TEST_F(PrivacyPartners, APartnerSwitchedOffIsNeitherNamedNorStartedNorSentAnything) {
    Launch({{"mediation", {{"maxSdkKey", "test-key"}}}, {"partners", {{"applovinMax", false}, {"adjust", false}}}});
    const std::string text = game.TextOf("PolicyText");
    EXPECT_NE(text.find("the ad and statistics partners are stand-ins"), std::string::npos) << text;
    EXPECT_EQ(text.find("AppLovin"), std::string::npos);
    EXPECT_EQ(text.find("Adjust"), std::string::npos);

    // Read while the privacy screen is still up. A partner that is switched off reports Failed;
    // AdMob, left on, shows that start-up did run.
    auto& plugins = *TorvexMediation::SDKManager::Instance->pluginsInitializerScript;
    EXPECT_EQ(plugins.MaxMediationIsInitialized, InitializationProcess::Failed);
    EXPECT_EQ(plugins.AdjustInitialization, InitializationProcess::Failed);
    EXPECT_EQ(plugins.AdmobIsInitialized, InitializationProcess::Successfull);
    game.Click("BtnPrivacyAccept");
    ASSERT_TRUE(game.RunUntil([&] { return game.IsActive("MainMenuArea"); }, 5));
    game.Seconds(3);
    // The first two checks support the third: events did get through in this run, so the lack of
    // any for Adjust is down to its switch.
    const auto received = ServicesThatReceived();
    EXPECT_TRUE(Has(received, "GameAnalytics")) << "the game start";
    EXPECT_TRUE(Has(received, "Firebase")) << "the consent signals";
    EXPECT_FALSE(Has(received, "Adjust")) << "no consent record, no revenue";
}

// With all five partners off, the screen has a different sentence. The steps after it match those
// of the tests above, where they do produce deliveries, so an empty list here is a real result and
// not a run that ended too soon.
TEST_F(PrivacyPartners, WithEveryPartnerOffNothingLeavesTheDevice) {
    Launch({{"partners",
             {{"admob", false}, {"applovinMax", false}, {"firebase", false}, {"gameAnalytics", false}, {"adjust", false}}}});
    const std::string text = game.TextOf("PolicyText");
    EXPECT_NE(text.find("Nothing about your play leaves this device."), std::string::npos) << text;
    EXPECT_EQ(text.find("advertising ID"), std::string::npos);
    game.Click("BtnPrivacyAccept");
    ASSERT_TRUE(game.RunUntil([&] { return game.IsActive("MainMenuArea"); }, 5));
    game.Seconds(3);
    EXPECT_TRUE(ServicesThatReceived().empty());
}

} // namespace
