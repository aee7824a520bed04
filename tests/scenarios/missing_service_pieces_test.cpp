// GCC 12 reports a false -Warray-bounds inside nlohmann::json's object construction from nested lists.
#pragma GCC diagnostic ignored "-Warray-bounds"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main_mode_fixture.hpp"
#include "mediation/ads_manager.hpp"
#include "mediation/custom_ads_script.hpp"
#include "mediation/plugins_initializer_script.hpp"
#include "mediation/sdk_manager.hpp"
#include "platform/activity.hpp"
#include "platform/analytics_delivery.hpp"
#include "platform/remote_config.hpp"
#include "platform/services_settings.hpp"
#include "platform/test_ad_screen.hpp"
#include "support/ads_test.hpp"

namespace {
using namespace TorvexMediation;
using nlohmann::json;
using platform::Activity;
namespace ads = testing_support::ads;

/// A returning player in a main-mode level on the stand-in services, start-up run to its end.
class MissingServicePieces : public scenario::MainModeScene {
protected:
    // Services settings and server values outlive the scene, so both go back to their defaults
    // here; otherwise the values set in Boot would carry over into the next test in the same
    // process.
    void TearDown() override {
        MainModeScene::TearDown();
        platform::ServicesSettings::UseDefaultFile();
        platform::RemoteConfig::UseDefaultServerFile();
    }
    // Settings and server values are put in place before StartLevel loads the scene. A failed
    // ASSERT in here leaves only this helper, so the calling test still runs on after it.
    void Boot() {
        platform::ServicesSettings::UseJson({{"mediation", {{"maxSdkKey", "test-key"}, {"adjustAppToken", "abcdef012345"}}}});
        platform::RemoteConfig::UseServerJson({{"AdTime", 1000}});
        StartLevel(7);
        ASSERT_TRUE(ads::Start(game, 40, true));
    }
    static AdsManager& Manager() { return *SDKManager::Instance->adsManager; }
    // Flushes until nothing is pending, so events still queued at the call are counted too.
    // Callers index into the result, which therefore has to keep its earlier entries in place.
    static const std::vector<json>& Delivered() {
        while (platform::AnalyticsDelivery::PendingCount() > 0) platform::AnalyticsDelivery::Flush();
        return platform::AnalyticsDelivery::DeliveredThisRun();
    }
    // False when there is no ad screen at all, and also when the screen shows another kind of ad,
    // such as a rewarded video.
    static bool AppOpenUp() {
        auto* screen = platform::TestAdScreen::Find();
        return screen && screen->ShowingKind() == platform::TestAdKind::AppOpen;
    }
};

TEST_F(MissingServicePieces, GameAnalyticsHearsEveryMaxImpressionWithTheRevenueAdjustGets) {
    Boot();
    ASSERT_TRUE(game.RunUntil([] { return Manager().MaxIntersitialCallBack == AdCallBack::Loaded; }, 20));
    // Marks where the start-up events end; the loop below begins at this index, so impressions
    // from before the interstitial are not counted.
    const std::size_t from = Delivered().size();
    CustomAdsScript::Instance->ShowIntersitial(InterstitialType::Mediation, false, false);
    ASSERT_TRUE(game.RunUntil([] { return ads::Showing(); }, 2));
    ASSERT_TRUE(ads::CloseEarly(game));
    CustomAdsScript::Instance->ShowBanner(BannerType::SimpleBanner, BannerPosition::BottomCenter, true);
    game.Frames(5);

    std::vector<double> impressions, revenues;
    for (std::size_t i = from; i < Delivered().size(); ++i) {
        const json& e = Delivered()[i];
        if (e["service"] == "GameAnalytics" && e["event"] == "impression") {
            EXPECT_EQ(e["fields"]["adNetwork"], "max");
            EXPECT_EQ(e["fields"]["impressionData"]["currency"], "USD");
            impressions.push_back(e["fields"]["impressionData"]["revenue"].get<double>());
        }
        // The source filter leaves out ad revenue reported to Adjust for other networks, which has
        // no matching "max" impression.
        if (e["service"] == "Adjust" && e["event"] == "ad_revenue" && e["fields"]["source"] == "applovin_max_sdk")
            revenues.push_back(e["fields"]["revenue"].get<double>());
    }
    EXPECT_EQ(impressions.size(), 2u) << "the interstitial and the banner";
    // Comparing the vectors checks order as well as values: the first impression must pair with
    // the first revenue, and the doubles must be exactly equal.
    EXPECT_EQ(impressions, revenues) << "each MAX impression reaches both, with the same revenue";
}

TEST_F(MissingServicePieces, BackInTheForegroundTheAppOpenAdShowsUnlessAFullScreenAdIsUp) {
    Boot();
    // An ad must be loaded first, or the check after the first resume would pass simply because
    // there was nothing to show.
    ASSERT_TRUE(game.RunUntil([] { return Manager().AppOpenCallBack == AdCallBack::Loaded; }, 10));
    ASSERT_FALSE(AppOpenUp());

    // Two covers (a system dialog over the phone's settings): only the last one going is a return.
    Activity::OnPause();
    Activity::OnPause();
    game.Frames(2);
    Activity::OnResume();
    game.Frames(2);
    EXPECT_FALSE(AppOpenUp()) << "still in the background";
    Activity::OnResume();
    EXPECT_TRUE(game.RunUntil([] { return AppOpenUp(); }, 0.5f)) << "back in the foreground";
    ASSERT_TRUE(ads::CloseAppOpen(game));

    // A rewarded video up when the app comes back keeps the screen to itself.
    ASSERT_TRUE(game.RunUntil([] { return Manager().AppOpenCallBack == AdCallBack::Loaded; }, 10)) << "reloaded after its close";
    CustomAdsScript::Instance->ShowRewardedVideo(VideoType::FreeHintReward, "Free Hint Reward");
    ASSERT_TRUE(game.RunUntil([] { return ads::Showing(); }, 2));
    Activity::OnPause();
    Activity::OnResume();
    game.Frames(5);
    EXPECT_FALSE(AppOpenUp());
    // The video must still be up and able to run to its end after the pause and resume.
    EXPECT_TRUE(ads::Watch(game));
}

} // namespace
