/*
 * Plays each rewarded video offer of the main mode through three outcomes: the reward is paid
 * once, the analytics records are sent, and closing early pays nothing. An OfferCase describes one
 * offer as functions, and Reach uses them to start the level, start the ad services, get to the
 * offer and bring up the video. Each test then ends the video its own way and compares the offer's
 * value with the one Reach returned. What was paid and what was sent are read from CustomAdsScript
 * and AnalyticsDelivery.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/time.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "main_mode_fixture.hpp"
#include "mediation/custom_ads_script.hpp"
#include "platform/analytics_delivery.hpp"
#include "platform/test_ad_screen.hpp"
#include "platform/toast.hpp"
#include "support/ads_test.hpp"

namespace {
using engine::PlayerPrefs;
using TorvexMediation::CustomAdsScript;
namespace ads = testing_support::ads;

// Declared ahead because OfferCase's functions take the fixture by reference, while the fixture in
// turn needs OfferCase as its parameter type.
class RewardedVideos;

/// One video offer of the main mode: how to reach it, the button that asks for the video, the
/// value the reward changes and what it is once paid.
struct OfferCase {
    const char* name;
    int level, gold, hints, solvers;
    // Brings the game to the point where the offer can be taken; it runs after the level and the
    // ad services have started.
    std::function<void(RewardedVideos&)> reach;
    const char* button; ///< "" when the offer asks by itself
    std::function<int(RewardedVideos&)> value;
    // Works out the expected value from the one before the video. It runs after the video was
    // watched, so it can also read what the game settled on by then.
    std::function<int(RewardedVideos&, int before)> paid;
};

// The using lines make these fixture members public, because the case functions below are not
// members and could not call them otherwise.
class RewardedVideos : public scenario::MainModeScene, public ::testing::WithParamInterface<OfferCase> {
public:
    using MainModeScene::game;
    using MainModeScene::Gm;
    using MainModeScene::LoseBoard;
    using MainModeScene::WaitFor;
    using MainModeScene::WinBoard;

protected:
    /// Starts the level, the services and reaches the offer; returns the value before the video.
    int Reach() {
        // The checks in Reach are EXPECTs because a fatal assertion needs a function returning
        // void; after a failure here the test goes on and fails again at its own ASSERT.
        const OfferCase& c = GetParam();
        StartLevel(c.level, c.gold, c.hints, c.solvers);
        EXPECT_TRUE(ads::Start(game)) << "the stand-in networks load their videos";
        c.reach(*this);
        // Read only once the offer is reached, so anything the win or loss itself changed is
        // already included and the difference left is the video's reward.
        const int before = c.value(*this);
        // Tests the first character, which is the terminating zero for "": the doubling popup has
        // no button to press here.
        if (*c.button) game.Click(c.button);
        EXPECT_TRUE(game.RunUntil([] { return ads::Showing(); }, 8)) << "a test video comes up";
        return before;
    }
    static int Paid() { return CustomAdsScript::Instance->RewardsPaid; }
    /// The analytics records delivered so far, everything queued sent first.
    static const std::vector<nlohmann::json>& Delivered() {
        while (platform::AnalyticsDelivery::PendingCount() > 0) platform::AnalyticsDelivery::Flush();
        return platform::AnalyticsDelivery::DeliveredThisRun();
    }
};

int Level(RewardedVideos&) { return PlayerPrefs::GetInt("_Level"); }
int Coins(RewardedVideos&) { return PlayerPrefs::GetInt("Gold_"); }

// Waits for the solved count to reach 100 as well as for the screen, so the claim is not pressed
// while the text is still counting up.
void WonAndCounted(RewardedVideos& s) {
    s.WinBoard();
    ASSERT_TRUE(s.WaitFor("WinScreen"));
    ASSERT_TRUE(s.game.RunUntil([&] { return s.game.TextOf("WinSolvedCorrectText") == "100"; }, 3));
}

TEST_P(RewardedVideos, WatchedToTheEndPaysOnce) {
    const int before = Reach();
    ASSERT_TRUE(ads::Watch(game));
    const int expected = GetParam().paid(*this, before);
    EXPECT_EQ(GetParam().value(*this), expected);
    EXPECT_EQ(Paid(), 1);
    game.Seconds(6); // a reload, a reward arriving late, a second payout: none may change it
    EXPECT_EQ(GetParam().value(*this), expected);
    EXPECT_EQ(Paid(), 1);
}

// The services hear of a watched video as the game's analytics catalogue says: a reward event for
// the purposes it reports (the first seven), none for the others, and the video's revenue.
TEST_P(RewardedVideos, AWatchedVideoSendsItsRewardEventAndItsRevenue) {
    Reach();
    // Delivered flushes the queue first, so the records of the launch and of reaching the offer
    // all lie below this index and only those caused by the video are examined.
    const std::size_t from = Delivered().size();
    ASSERT_TRUE(ads::Watch(game));
    const auto& script = *CustomAdsScript::Instance;
    // The numeric order of the video types matters here: 0 to 6 report a reward event and higher
    // values do not, so a type inserted among the first seven would move this border.
    const int type = int(script.videoType);
    std::vector<std::string> rewards;
    int revenues = 0;
    const auto& sent = Delivered();
    for (std::size_t i = from; i < sent.size(); ++i) {
        const auto& e = sent[i];
        const auto& f = e["fields"];
        if (e["service"] == "GameAnalytics" && e["event"] == "ad" && f["action"] == "RewardReceived")
            rewards.push_back(f["adType"].get<std::string>() + " " + f["adSdkName"].get<std::string>() + " " +
                              f["adPlacement"].get<std::string>());
        if (e["service"] == "Adjust" && e["event"] == "ad_revenue") {
            ++revenues;
            EXPECT_EQ(f["currency"], "USD");
            EXPECT_GT(f["revenue"].get<double>(), 0.0);
        }
    }
    if (type <= 6) {
        ASSERT_EQ(rewards.size(), 1u) << "video type " << type;
        // Either network may have served the video, so both names are accepted, but the placement
        // text has to be the one the script holds.
        EXPECT_TRUE(rewards[0] == "RewardedVideo admob " + script.EventTextToSend ||
                    rewards[0] == "RewardedVideo max " + script.EventTextToSend)
            << rewards[0];
    } else {
        // The message is built only when the check fails, and then there is at least one element
        // for front() to return.
        EXPECT_TRUE(rewards.empty()) << "video type " << type << " sent " << rewards.front();
    }
    EXPECT_GE(revenues, 1) << "the video's paid event reaches the attribution service";
}

TEST_P(RewardedVideos, ClosedEarlyPaysNothing) {
    const int before = Reach();
    ASSERT_TRUE(ads::CloseEarly(game));
    game.Seconds(2);
    EXPECT_EQ(GetParam().value(*this), before);
    EXPECT_EQ(Paid(), 0);
    // Closing without a reward must still give the game its normal speed back, or the level would
    // stay frozen behind the closed ad.
    EXPECT_EQ(engine::Time::timeScale, 1.0f) << "the game runs again after the ad";
}

// The in-game skip and both free helps start with no coins, and the helps also with none in stock,
// so the reward cannot be confused with a purchase. The last argument turns each case's name into
// the test's suffix, so names must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    MainMode, RewardedVideos,
    ::testing::Values(
        OfferCase{"WinClaimReward", 1, 1000, 5, 5, WonAndCounted, "BtnWinClaimNext", Coins,
                  [](RewardedVideos& s, int before) {
                      // The multiplier is read after the video: with a MultiValue of 3 the purse
                      // must have grown by 300.
                      return before + 100 * s.Gm().rewardsScrollerScript->MultiValue;
                  }},
        OfferCase{"WinScreenReward", 5, 1000, 5, 5,
                  [](RewardedVideos& s) {
                      s.WinBoard();
                      ASSERT_TRUE(s.WaitFor("BtnRewardsClaim"));
                  },
                  "BtnRewardsClaim", Coins, [](RewardedVideos&, int before) { return before + 500; }},
        OfferCase{"LoseSkipReward", 7, 1000, 5, 5,
                  [](RewardedVideos& s) {
                      s.LoseBoard();
                      ASSERT_TRUE(s.WaitFor("LoseScreen"));
                      s.game.Seconds(1);
                  },
                  "BtnLoseSkip", Level, [](RewardedVideos&, int before) { return before + 1; }},
        OfferCase{"GameSkipReward", 7, 0, 5, 5, [](RewardedVideos&) {}, "BtnInGameSkip", Level,
                  [](RewardedVideos&, int before) { return before + 1; }},
        OfferCase{"FreeHintReward", 7, 0, 0, 0, [](RewardedVideos& s) { s.game.Click("HintBtn"); },
                  "HintOutOfPanalBuyWithAds", [](RewardedVideos&) { return PlayerPrefs::GetInt("Hint_"); },
                  [](RewardedVideos&, int before) { return before + 1; }},
        OfferCase{"FreeAutoSolverReward", 7, 0, 0, 0, [](RewardedVideos& s) { s.game.Click("AutoSolverBtn"); },
                  "AutoSolverOutOfPanalBuyWithAds",
                  [](RewardedVideos&) { return PlayerPrefs::GetInt("AutoSolver_"); },
                  [](RewardedVideos&, int before) { return before + 1; }},
        OfferCase{"Ads2xPopupOnNormal", 4, 1000, 5, 5,
                  [](RewardedVideos& s) {
                      // Set before the board is won, because the popup is awaited straight after
                      // the win. The value followed here is a flag, so the expected result is 1
                      // whatever it was before.
                      s.Gm().CanShowAds2xPopUp = true;
                      s.WinBoard();
                      ASSERT_TRUE(s.WaitFor("Ads2xPopup"));
                  },
                  "", [](RewardedVideos& s) { return int(s.Gm().Ads2xRewardVideoDone); },
                  [](RewardedVideos&, int) { return 1; }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
