/*
 * Checks how a rewarded video request is remembered and paid out, and how the ad timer decides
 * when interstitials may be asked for. Most tests load server values first, put the timer at a
 * value that differs from the configured one, call the script and read the timer back. A jump to
 * the configured time is the sign that an ad was asked for or a reward was paid.
 */
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "mediation/ad_requests.hpp"
#include "mediation/custom_ads_script.hpp"
#include "mediation_fixture.hpp"

namespace {
using engine::Log;
using TorvexMediation::CustomAdsScript;
using TorvexMediation::VideoType;

class CustomAdsReward : public mediation_test::MediationFixture {
protected:
    // The server values have to be set before the start, which fetches them. Finished also holds
    // for a failed start, and a failed assertion here leaves only this helper, not the calling
    // test.
    void StartRemoteValues(nlohmann::json values) {
        ServerValues(std::move(values));
        Firebase().ConfigFireBase();
        ASSERT_TRUE(RunUntil([] { return Finished(); }, 3));
    }
};

// Value 26 lies outside the table and gives an empty name; were it inside, the loop would fail on
// it. Lookup by name is case-sensitive.
TEST_F(CustomAdsReward, EveryPurposeHasItsNameBothWays) {
    for (int i = 0; i < TorvexMediation::kVideoTypeCount; ++i) {
        auto name = TorvexMediation::VideoTypeName(VideoType(i));
        ASSERT_FALSE(name.empty()) << i;
        EXPECT_EQ(TorvexMediation::VideoTypeFromName(name), VideoType(i));
    }
    EXPECT_EQ(TorvexMediation::VideoTypeName(VideoType(26)), "");
    EXPECT_FALSE(TorvexMediation::VideoTypeFromName("winclaimreward"));
}

TEST_F(CustomAdsReward, TheLatestRequestIsThePurposePaid) {
    game::ShowRewardedVideo(VideoType::WinClaimReward, "Win Claim Reward");
    game::ShowRewardedVideo("FreeHintReward", "Free Hint Reward");
    EXPECT_EQ(Ads().videoType, VideoType::FreeHintReward);
    EXPECT_EQ(Ads().EventTextToSend, "Free Hint Reward");
    game::ShowRewardedVideo("NoSuchReward", "x");
    EXPECT_EQ(Ads().videoType, VideoType::FreeHintReward) << "an unknown purpose is dropped";
}

// A dropped request leaves both the purpose and the event text at their initial values.
TEST_F(CustomAdsReward, ReviewModeDropsTheRequestEntirely) {
    StartRemoteValues({{"Reviewbool", true}});
    game::ShowRewardedVideo(VideoType::WinClaimReward, "Win Claim Reward");
    EXPECT_EQ(Ads().videoType, VideoType::GiveCoins);
    EXPECT_EQ(Ads().EventTextToSend, "");
}

TEST_F(CustomAdsReward, EveryPayoutRestartsTheAdTimerAndSomeMarkTheVideoSeen) {
    StartRemoteValues({{"AdTime", 30}});
    struct Case {
        VideoType type;
        bool seen;
    };
    for (auto [type, seen] : {Case{VideoType::GiveCoins, false}, Case{VideoType::SpecialLevelReward, true},
                              Case{VideoType::PauseScreenExtraCash, true}, Case{VideoType::CashPacks, false},
                              Case{VideoType(40), false}}) {
        // The flag is cleared for each case, or the true left by SpecialLevelReward would carry
        // over into CashPacks. Starting the timer at -5 makes the restart to 30 visible, even for
        // type 40, which has no name.
        Ads().Reset_RewardedVideoSeen();
        Ads().AdTimeExtra = -5;
        Ads().videoType = type;
        Ads().RewardFunction("admob");
        EXPECT_DOUBLE_EQ(Ads().AdTimeExtra, 30.0) << int(type);
        EXPECT_EQ(Ads().IsRewardedVideoSeen, seen) << int(type);
    }
}

TEST_F(CustomAdsReward, TimerBoundInterstitialsWaitForTheTimer) {
    StartRemoteValues({{"AdTime", 20}});
    Ads().AdTimeExtra = 3;
    // One frame lets the script see the new timer value before the request is tested against it.
    Run(kFrame);
    Ads().ShowIntersitial(TorvexMediation::InterstitialType::Mediation, true, true);
    EXPECT_NEAR(Ads().AdTimeExtra, 3, 0.1) << "refused while the timer runs; the timer is untouched";
    Run(3);
    Ads().ShowIntersitial(TorvexMediation::InterstitialType::Mediation, true, true);
    EXPECT_DOUBLE_EQ(Ads().AdTimeExtra, 20.0);
    Ads().AdTimeExtra = 3;
    Ads().ShowIntersitial(TorvexMediation::InterstitialType::Admob, false, true);
    EXPECT_DOUBLE_EQ(Ads().AdTimeExtra, 20.0) << "without the timer test it asks at once";
    Ads().AdTimeExtra = 3;
    // With the last argument false the timer stays at 3, so that argument decides whether the call
    // takes effect on it.
    Ads().ShowIntersitial(TorvexMediation::InterstitialType::Mediation, false, false);
    EXPECT_DOUBLE_EQ(Ads().AdTimeExtra, 3.0);
}

TEST_F(CustomAdsReward, TheFirstTimerUsesStartAdTimeOnlyOnTheFirstLaunch) {
    StartRemoteValues({{"StartAdTime", 30}, {"AdTime", 20}});
    for (auto [launch, expected] : {std::pair{1, 30.0}, {2, 20.0}}) {
        CustomAdsScript::SetSeassionNumber(launch);
        Ads().ResetTimerOnStartAdTime();
        EXPECT_DOUBLE_EQ(Ads().AdTimeExtra, expected) << "launch " << launch;
    }
}

// Mission 0 is a multiple of five too but must not ask. The timer goes from 1 to 20 exactly when
// an ad is asked for.
TEST_F(CustomAdsReward, PlayButtonAdsComeOnEveryFifthMission) {
    StartRemoteValues({{"AdTime", 20}});
    for (auto [mission, asks] : {std::pair{0, false}, {5, true}, {7, false}, {10, true}, {15, true}}) {
        Ads().AdTimeExtra = 1;
        Ads().ShowAdOnPlayButtonSenario(mission);
        EXPECT_EQ(Ads().AdTimeExtra == 20.0, asks) << mission;
    }
}

} // namespace
