// GCC 12 reports a false -Warray-bounds inside nlohmann::json's object construction from nested lists.
#pragma GCC diagnostic ignored "-Warray-bounds"

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/time.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "main_mode_fixture.hpp"
#include "mediation/ad_requests.hpp"
#include "mediation/ads_manager.hpp"
#include "mediation/custom_ads_script.hpp"
#include "mediation/networks/admob_ads.hpp"
#include "mediation/networks/admob_event_listener.hpp"
#include "mediation/networks/max_ads.hpp"
#include "mediation/plugins_initializer_script.hpp"
#include "mediation/sdk_manager.hpp"
#include "platform/remote_config.hpp"
#include "shell/game_data_handler.hpp"
#include "platform/services_settings.hpp"
#include "platform/test_ad_screen.hpp"
#include "platform/toast.hpp"
#include "support/ads_test.hpp"

namespace {
using engine::PlayerPrefs;
using nlohmann::json;
using namespace TorvexMediation;
namespace ads = testing_support::ads;

const char* kKey = "test-key";

/// The game scene on the stand-in networks, with the services and server values a test sets.
class AdNetworks : public scenario::MainModeScene {
protected:
    // The overrides made by Boot are held statically and would otherwise carry over into the next
    // test.
    void TearDown() override {
        MainModeScene::TearDown();
        platform::ServicesSettings::UseDefaultFile();
        platform::RemoteConfig::UseDefaultServerFile();
    }
    /// Both networks healthy unless `adsSection` says otherwise; `server` are remote values.
    void Boot(json adsSection = json::object(), json server = json::object(), int level = 7, bool videos = true) {
        // Services and server values are set before the level starts, so that start-up already
        // runs with them.
        platform::ServicesSettings::UseJson({{"mediation", {{"maxSdkKey", kKey}}}, {"ads", adsSection}});
        platform::RemoteConfig::UseServerJson(server);
        StartLevel(level);
        ASSERT_TRUE(ads::Start(game, 40, videos));
    }
    // Static, so that lambdas without a capture can call it. It goes through the current instance
    // on each call and keeps no pointer across a new Boot.
    static AdsManager& Manager() { return *SDKManager::Instance->adsManager; }
    // With no ad up the title is empty, so a search for a network's name in it finds nothing and
    // the expectation fails.
    std::string AdTitle() { return ads::Showing() ? game.TextOf("TestAdNetwork") : ""; }
};

TEST_F(AdNetworks, AnInterstitialWaitsForTheAdTimerAndRestartsIt) {
    Boot({}, {{"AdTime", 20}});
    auto& ads = *CustomAdsScript::Instance;
    EXPECT_GT(ads.AdTimeExtra, 0) << "start-up set the timer to AdTime";
    game.Click("PauseBtn");
    game.Frames(30);
    EXPECT_FALSE(ads::Showing()) << "the pause screen asks, but the timer has not run out";
    game.Click("PauseScreenResumeBtn");
    // Start-up has already used part of the 20 seconds, so the wait is what is left on the timer
    // plus a tenth of a second to be clearly past it.
    game.Seconds(float(ads.AdTimeExtra) + 0.1f);
    game.Click("PauseBtn");
    ASSERT_TRUE(game.RunUntil([] { return ads::Showing(); }, 2));
    EXPECT_EQ(engine::Time::timeScale, 0.0f) << "the game is paused under the ad";
    // The timer is back near its full 20 while the ad is still up, so the restart does not depend
    // on the ad being closed.
    EXPECT_NEAR(ads.AdTimeExtra, 20, 0.2);
    ASSERT_TRUE(ads::CloseEarly(game));
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    game.Click("PauseScreenResumeBtn");
    // Five of the 20 seconds is well short of the next ad, so this second pause must stay without
    // one.
    game.Seconds(5);
    game.Click("PauseBtn");
    game.Frames(30);
    EXPECT_FALSE(ads::Showing()) << "not again before AdTime has passed";
}

TEST_F(AdNetworks, ReviewModeShowsNoAdAtAll) {
    Boot({}, {{"Reviewbool", true}, {"AdTime", 1}});
    // Two seconds is past the AdTime of 1, so the timer cannot be the reason that no interstitial
    // comes.
    game.Seconds(2);
    game.Click("PauseBtn");
    game.Frames(30);
    EXPECT_FALSE(ads::Showing()) << "no interstitial";
    game.Click("PauseScreenResumeBtn");
    game::ShowRewardedVideo(VideoType::GameSkipReward, "Game Skip Reward");
    game.Frames(30);
    EXPECT_FALSE(ads::Showing()) << "no video";
    EXPECT_EQ(platform::Toast::Current(), "") << "not even the no-video notice";
    EXPECT_EQ(CustomAdsScript::Instance->EventTextToSend, "") << "the request is dropped, not stored";
    // Both kinds are asked for in one call, so the plain banner and the medium rectangle are each
    // checked for staying away.
    CustomAdsScript::Instance->ShowBanner(BannerType::Both, BannerPosition::BottomCenter, true);
    game.Frames(5);
    EXPECT_FALSE(game.IsActive("TestAdBanner"));
    EXPECT_FALSE(game.IsActive("TestAdMRec"));
}

struct RouteCase {
    const char* name;
    int adType;
    const char* network; ///< "" for no ad
};

// WithParamInterface adds the parameter to the existing fixture, so Boot and the scene helpers
// stay available to each case.
class InterstitialRouting : public AdNetworks, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(InterstitialRouting, AdTypePicksTheNetwork) {
    Boot({}, {{"AdType", GetParam().adType}});
    // Both networks must have an ad before one is asked for. Otherwise the network that shows
    // could simply be the only one ready, and AdType would prove nothing.
    ASSERT_TRUE(game.RunUntil([] {
        return Manager().AdmobIntersitialCallBack == AdCallBack::Loaded && Manager().MaxIntersitialCallBack == AdCallBack::Loaded;
    }, 30)) << "both networks have one";
    CustomAdsScript::Instance->ShowIntersitial(InterstitialType::Mediation, false, false);
    // The result is left unused on purpose: in the case that expects no ad the full two seconds
    // must pass, and the branches below check what is showing.
    game.RunUntil([] { return ads::Showing(); }, 2);
    if (*GetParam().network) {
        ASSERT_TRUE(ads::Showing());
        EXPECT_NE(AdTitle().find(GetParam().network), std::string::npos) << AdTitle();
    } else {
        EXPECT_FALSE(ads::Showing());
    }
}

INSTANTIATE_TEST_SUITE_P(AdType, InterstitialRouting,
                         ::testing::Values(RouteCase{"AdmobDirectly", 0, "AdMob"}, RouteCase{"MaxFirst", 1, "AppLovin MAX"},
                                           RouteCase{"OtherValuesShowNothing", 2, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// A load time of zero leaves the retry delay as the only wait between two failures, so the gaps
// can be compared with the expected delays directly.
TEST_F(AdNetworks, AFailingNetworkRetriesAfterTwoFourEightUpToSixtyFourSeconds) {
    Boot({{"admob", {{"interstitial", {{"result", "error"}, {"loadSeconds", 0}, {"errorCode", 2}, {"errorMessage", "Network error."}}}}}});
    auto& listener = *Manager().AdmobManager->admobEventListener;
    ASSERT_TRUE(game.RunUntil([&] { return listener.interstitialRetryAttempt >= 1; }, 30)) << "the launch's load fails";
    // The launch's load may have failed a few times by now; from the next failure on, each one
    // is timed with the count of failures before it.
    std::vector<std::pair<int, double>> failures;
    int seen = listener.interstitialRetryAttempt;
    // The count is looked at as the game runs, and each change is stored with its time. From a
    // first count of 1 up to 9 the delays add up to 2+4+8+16+32+64+64+64 = 254 seconds, which fits
    // in the limit of 400.
    game.RunUntil(
        [&] {
            if (listener.interstitialRetryAttempt != seen) {
                seen = listener.interstitialRetryAttempt;
                failures.push_back({seen, engine::Time::realtimeSinceStartup});
            }
            return seen >= 9;
        },
        400);
    ASSERT_GE(seen, 9);
    // Four recorded failures give at least three gaps to measure, however many failures the launch
    // had already used up.
    ASSERT_GE(failures.size(), 4u);
    for (size_t i = 0; i + 1 < failures.size(); ++i) {
        const int before = failures[i].first;
        EXPECT_EQ(failures[i + 1].first, before + 1);
        // The delay doubles with the failures before it and stops growing at the sixth: after 1
        // failure it is 2 s, after 3 it is 8 s, and after 6, 7 or 8 it stays at 64 s.
        EXPECT_NEAR(failures[i + 1].second - failures[i].second, double(1 << std::min(6, before)), 0.1)
            << "retry " << before + 1;
    }
    EXPECT_EQ(Manager().AdmobIntersitialCallBack, AdCallBack::Failed);
}

TEST_F(AdNetworks, MaxWithoutAVideoOrBehindASlowPingLeavesTheVideoToAdmob) {
    struct Case {
        const char* what;
        json ads;
    };
    // In the second case both networks keep their videos, so the slow ping alone can move the
    // request away from MAX.
    for (const auto& c : {Case{"MAX has no fill", {{"max", {{"rewarded", {{"result", "noFill"}}}}}}},
                          Case{"the ping is slower than PingThresholdForMed", {{"pingMs", 400}}}}) {
        SCOPED_TRACE(c.what);
        // Each case boots afresh on level 7, which is why both passes expect level 8 after the
        // skip.
        Boot(c.ads, json::object(), 7);
        game::GameDataHandler::instance->SubGoldValue(Gold()); // the skip's face turns to the video
        game.Frames(2);
        game.Click("BtnInGameSkip");
        ASSERT_TRUE(game.RunUntil([] { return ads::Showing(); }, 3));
        EXPECT_NE(AdTitle().find("AdMob"), std::string::npos) << AdTitle();
        ASSERT_TRUE(ads::Watch(game));
        EXPECT_EQ(PlayerPrefs::GetInt("_Level"), 8) << "the AdMob video pays the skip";
    }
}

TEST_F(AdNetworks, WithNeitherNetworkReadyTheOfferSaysSoAndStaysLeavable) {
    // With noFill on both sides no video can become ready, so Boot is told through its last
    // argument not to count on one.
    Boot({{"admob", {{"rewarded", {{"result", "noFill"}}}}}, {"max", {{"rewarded", {{"result", "noFill"}}}}}},
         json::object(), 7, false);
    LoseBoard();
    ASSERT_TRUE(WaitFor("LoseScreen"));
    game.Seconds(1);
    game.Click("BtnLoseSkip");
    game.Frames(30);
    EXPECT_FALSE(ads::Showing());
    EXPECT_EQ(platform::Toast::Current(), "No Video Available");
    // The level has not moved, so a skip without a watched video gives nothing away.
    EXPECT_EQ(PlayerPrefs::GetInt("_Level"), 7);
    ASSERT_TRUE(game.IsActive("BtnLoseNext"));
    game.Click("BtnLoseNext");
    game.Frames(2);
    EXPECT_FALSE(game.IsActive("LoseScreen")) << "the player moves on";
}

TEST_F(AdNetworks, TheDoubleRewardOfferEndsByItselfWhenNoVideoCanShow) {
    Boot({{"admob", {{"rewarded", {{"result", "noFill"}}}}}, {"max", {{"rewarded", {{"result", "noFill"}}}}}},
         json::object(), 4, false);
    // The offer is switched on before the win, since the popup is what the test has to see first.
    Gm().CanShowAds2xPopUp = true;
    WinBoard();
    ASSERT_TRUE(WaitFor("Ads2xPopup"));
    ASSERT_TRUE(WaitFor("WinScreen", 9)) << "the countdown runs out, no video comes, the win screen follows";
    // Nothing was clicked and no video was watched, so the total is the plain reward and not its
    // double.
    EXPECT_EQ(Gm().TotalRewards, 100);
}

TEST_F(AdNetworks, AnAppOpenAdOlderThanFourHoursIsNotShown) {
    Boot();
    auto& admob = *Manager().AdmobManager;
    ASSERT_TRUE(game.RunUntil([&] { return Manager().AppOpenCallBack == AdCallBack::Loaded; }, 5));
    // The load time is moved back instead of letting hours pass. Five and three hours lie one hour
    // to either side of the limit, so the seconds the test takes cannot tip the result.
    admob.loadTime -= std::chrono::hours(5);
    // A false argument stands for the return to the game, the moment at which an app open ad may
    // show.
    admob.OnApplicationPause(false);
    game.Frames(5);
    EXPECT_FALSE(ads::Showing()) << "loaded 5 h ago: expired";
    // Set from the present time, because the value was already shifted above and a further
    // subtraction would only make the ad older.
    admob.loadTime = std::chrono::system_clock::now() - std::chrono::hours(3);
    admob.OnApplicationPause(false);
    game.Frames(5);
    ASSERT_TRUE(ads::Showing()) << "loaded 3 h ago: still shown on return";
    EXPECT_NE(AdTitle().find("App open"), std::string::npos);
}

TEST_F(AdNetworks, BannersGoToMaxFirstAndToAdmobWhenMaxHasNone) {
    Boot({{"max", {{"banner", {{"result", "noFill"}}}}}});
    // MAX's square banner comes after both plain banners in the loading order, so once it has
    // settled the plain ones have been dealt with too.
    ASSERT_TRUE(game.RunUntil([] { return IsSettled(Manager().MaxSquareBannerCallBack); }, 30));
    CustomAdsScript::Instance->ShowBanner(BannerType::Both, BannerPosition::TopCenter, true);
    game.Frames(3);
    auto* screen = platform::TestAdScreen::Find();
    ASSERT_TRUE(screen);
    // The second argument picks the kind: false asks about the plain banner, true about the medium
    // rectangle.
    EXPECT_TRUE(screen->BannerVisible("AdMob", false)) << "MAX has no banner: AdMob's shows";
    EXPECT_FALSE(screen->BannerVisible("AppLovin MAX", false));
    EXPECT_TRUE(screen->BannerVisible("AppLovin MAX", true)) << "MAX's medium rectangle shows";
    // With both kinds on screen the requested TopCenter applies to the square banner, while the
    // plain one is at the bottom.
    const float bannerY = game.CentreOf("TestAdBanner").y, squareY = game.CentreOf("TestAdMRec").y;
    EXPECT_LT(bannerY, 200) << "the banner at the bottom (y up)";
    EXPECT_GT(squareY, 960) << "the square banner at the top";
    CustomAdsScript::Instance->ShowBanner(BannerType::SimpleBanner, BannerPosition::BottomCenter, false);
    game.Frames(3);
    EXPECT_FALSE(screen->BannerVisible("AppLovin MAX", true)) << "asking for the banner alone hides the square one";
    EXPECT_TRUE(screen->BannerVisible("AdMob", false));
}

using Surface = std::shared_ptr<SDL_Surface>;

std::array<int, 3> Pixel(const Surface& s, int x, int yFromTop) {
    // Expects four bytes per pixel with red, green and blue first, and a point inside the picture,
    // as no bounds are checked. Rows are stepped by the pitch because they may be padded: with a
    // pitch of 4320, the point (540, 1200) starts at byte 1200 * 4320 + 540 * 4 = 5186160.
    auto* p = static_cast<Uint8*>(s->pixels) + yFromTop * s->pitch + x * 4;
    return {p[0], p[1], p[2]};
}

TEST_F(AdNetworks, TestAdsAreDrawnAboveTheGame) {
    Boot({}, {{"AdType", 0}});
    game::ShowRewardedVideo(VideoType::FreeHintReward, "Free Hint Reward");
    ASSERT_TRUE(game.RunUntil([] { return ads::Showing(); }, 3));
    // Stopping a little past a whole second keeps a frame more or less from changing the countdown
    // text.
    game.Seconds(2.2f);
    EXPECT_EQ(game.TextOf("TestAdCountdown"), "Reward in 3 s");
    EXPECT_EQ(game.TextOf("TestAdLabel"), "Test Ad");
    Surface rewarded = game.Picture();
    ASSERT_TRUE(rewarded);
    EXPECT_EQ(Pixel(rewarded, 540, 1200), (std::array<int, 3>{66, 133, 244})) << "the ad covers the level";
    // The video has to be closed before the interstitial is asked for, or the next check for a
    // showing ad would be met by the old one.
    ASSERT_TRUE(ads::CloseEarly(game));

    ASSERT_TRUE(game.RunUntil([] { return Manager().AdmobIntersitialCallBack == AdCallBack::Loaded; }, 30));
    CustomAdsScript::Instance->ShowIntersitial(InterstitialType::Admob, false, false);
    ASSERT_TRUE(game.RunUntil([] { return ads::Showing(); }, 2));
    EXPECT_FALSE(game.IsActive("TestAdCloseButton")) << "the close button comes after a short delay";
    // The picture is taken only after the button has appeared, since the pixel read below belongs
    // to it.
    ASSERT_TRUE(game.RunUntil([&] { return game.IsActive("TestAdCloseButton"); }, 3));
    Surface interstitial = game.Picture();
    ASSERT_TRUE(interstitial);
    // Only the red byte is tested, against a loose lower bound, so the check asks for a light
    // pixel and not for an exact colour.
    EXPECT_GT(Pixel(interstitial, 930, 80)[0], 220) << "the close button at the top right";
    ASSERT_TRUE(ads::CloseEarly(game));

    CustomAdsScript::Instance->ShowBanner(BannerType::SimpleBanner, BannerPosition::BottomCenter, false);
    game.Frames(3);
    Surface banner = game.Picture();
    ASSERT_TRUE(banner);
    EXPECT_EQ(Pixel(banner, 540, 1900), (std::array<int, 3>{250, 250, 250})) << "the banner at the bottom";
    // The same column 200 pixels higher must have another colour, which rules out a banner that
    // fills more than the bottom strip. Heights here count from the top, unlike those of CentreOf.
    EXPECT_NE(Pixel(banner, 540, 1700), (std::array<int, 3>{250, 250, 250})) << "and only there";
}

} // namespace
