/*
 * Plays a launch from the splash scene and follows eight ad entries through the log, to check that
 * they load one after another in a fixed order and that an entry without an answer is given up
 * after its time limit. Launch puts the service and server values in place and loads the scene
 * last. SettledAt then runs the game frame by frame until an entry's outcome is logged, and
 * Outcome reads what that line said. Both search the shared log, and the elapsed time carries on
 * from one SettledAt call to the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "mediation/ads_manager.hpp"
#include "mediation/custom_ads_script.hpp"
#include "mediation/sdk_manager.hpp"
#include "platform/remote_config.hpp"
#include "platform/services_settings.hpp"
#include "puzzle/gameplay_manager.hpp"
#include "shell/scene_names.hpp"
#include "support/ads_test.hpp"
#include "support/test_game.hpp"

namespace {
using engine::Log;
using nlohmann::json;

// The order matters: the last entry marks the end of the sequence, and the logged requests are
// compared with the tail of this list.
const std::vector<std::string> kEntries{"AdmobRewardedVideo", "AdmobIntersitial",  "MaxBanner",
                                        "AdmobBanner",        "MaxSqaureBanner",   "AdmobSqaureBanner",
                                        "MaxRewardedVideo",   "MaxIntersitial"};

/// A returning player's launch from the splash, the layer's log lines on ("ShowVerbose"), so the
/// loading sequence can be followed entry by entry.
class MissedAdEvent : public ::testing::Test {
protected:
    void SetUp() override { game::GameplayManager::ShouldStartGameplay = false; }
    void TearDown() override {
        platform::ServicesSettings::UseDefaultFile();
        platform::RemoteConfig::UseDefaultServerFile();
    }
    void Launch(json services) {
        // Adds the key to whatever the test passed, so other values in the same section, such as
        // adRequestTimeoutSeconds, survive.
        services["mediation"]["maxSdkKey"] = "test-key";
        platform::ServicesSettings::UseJson(services);
        platform::RemoteConfig::UseServerJson({{"ShowVerbose", true}});
        engine::PlayerPrefs::SetInt("_PrivacyPolicy", 1);
        TorvexMediation::CustomAdsScript::SetSeassionNumber(1);
        game.LoadScene(game::BuildIndex(game::SceneNames::Splash));
    }
    /// Runs until the entry's outcome is logged; its game time since the launch, or -1.
    float SettledAt(const std::string& entry, float within) {
        const std::string line = "Ads Status : " + entry + " : ";
        // The log is searched before a frame is run, so an entry that has already settled returns
        // at once. The limit counts for this call alone, while the returned time counts from the
        // launch.
        for (float t = 0; t < within; t += testing_support::TestGame::kFrame) {
            testing_support::ads::CloseAppOpen(game);
            for (const auto& l : Log::Lines())
                if (l.rfind(line, 0) == 0) return elapsed;
            game.Frames(1);
            elapsed += testing_support::TestGame::kFrame;
        }
        return -1;
    }
    static std::string Outcome(const std::string& entry) {
        // The prefix ends after the second colon, so "Ads Status : MaxRewardedVideo : TimeOut"
        // yields "TimeOut", and a "Loading" line for the same entry does not match.
        const std::string line = "Ads Status : " + entry + " : ";
        for (const auto& l : Log::Lines())
            if (l.rfind(line, 0) == 0) return l.substr(line.size());
        return "";
    }

    testing_support::TestGame game;
    float elapsed = 0;
};

TEST_F(MissedAdEvent, AReturningLaunchLoadsEveryEntryInOrderWithoutATimeOut) {
    Launch(json::object());
    const float last = SettledAt(kEntries.back(), 12);
    ASSERT_GE(last, 0) << "the sequence reaches its last entry long before a time-out could have passed";
    EXPECT_FALSE(Log::Contains("TimeOut"));
    const auto& m = *TorvexMediation::SDKManager::Instance->adsManager;
    for (auto status : {m.AdmobRewardedCallBack, m.AdmobIntersitialCallBack, m.MaxBannerCallBack, m.AdmobBannerCallBack,
                        m.MaxSquareBannerCallBack, m.AdmobSquareBannerCallBack, m.MaxRewardedCallBack,
                        m.MaxIntersitialCallBack})
        EXPECT_EQ(status, TorvexMediation::AdCallBack::Loaded);
    // The layer's lines start once remote configuration has switched them on, while the first
    // entries may already be done: those logged come in the list's order.
    std::vector<std::string> asked;
    // The log is the outer loop, so the names are gathered in the order they were logged, not in
    // the order of the list.
    for (const auto& l : Log::Lines())
        for (const auto& entry : kEntries)
            if (l == "Ads Status : Loading " + entry + ".........") asked.push_back(entry);
    ASSERT_FALSE(asked.empty());
    // With six requests logged, the expected list is the last six entries, from "MaxBanner" on. A
    // gap, a repeat or a swap makes the two differ.
    EXPECT_EQ(asked, std::vector<std::string>(kEntries.end() - std::ptrdiff_t(asked.size()), kEntries.end()));
}

TEST_F(MissedAdEvent, ANetworkThatNeverAnswersHoldsItsEntryForTheTimeOutAndTheNextOneLoads) {
    // The silent entry is the last but one, so a single entry after it is enough to show that the
    // sequence goes on.
    Launch({{"ads", {{"max", {{"rewarded", {{"result", "noAnswer"}}}}}}}, {"mediation", {{"adRequestTimeoutSeconds", 3}}}});
    const float silent = SettledAt("MaxRewardedVideo", 15);
    ASSERT_GE(silent, 0);
    EXPECT_EQ(Outcome("MaxRewardedVideo"), "TimeOut");
    const float next = SettledAt("MaxIntersitial", 5);
    ASSERT_GE(next, 0);
    EXPECT_EQ(Outcome("MaxIntersitial"), "Loaded");
}

} // namespace
