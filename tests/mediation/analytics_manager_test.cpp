/*
 * Records analytics events through the manager and checks what the delivery layer hands to each
 * service. The tests call the manager, then drain the shared delivery queue and compare the events
 * delivered so far in this run, most of them flattened into short text lines. Because that list
 * grows through a test, a second reading includes the earlier events too. The cases cover level
 * progress, ads, errors, revenue and consent, including the calls that must send nothing. The
 * consent cases also read the stored flag and the ad SDK's consent state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/prefs/player_prefs.hpp"
#include "mediation/analytics/analytics_manager.hpp"
#include "mediation_fixture.hpp"
#include "platform/analytics_delivery.hpp"
#include "platform/max_sdk.hpp"

namespace {
using nlohmann::json;
using platform::AnalyticsDelivery;
using TorvexMediation::AdFormat;
using TorvexMediation::AnalyticsManager;
using TorvexMediation::MissionOverValue;

class Analytics : public mediation_test::MediationFixture {
protected:
    // Valid only once the fixture's SetUp has built the service layer, since the instance is
    // dereferenced without a check.
    static AnalyticsManager& A() { return *AnalyticsManager::Instance; }
    /// What reached the services so far, as "service/event/detail" lines.
    static std::vector<std::string> Sent() {
        while (AnalyticsDelivery::PendingCount() > 0) AnalyticsDelivery::Flush();
        // The queue is drained before reading, so no test has to wait for a batch time. The loop
        // ends only when flushing empties the queue, so it needs deliveries to be possible.
        std::vector<std::string> out;
        for (const auto& e : AnalyticsDelivery::DeliveredThisRun()) {
            const auto& f = e["fields"];
            std::string detail;
            if (e["event"] == "progression") detail = f["status"].get<std::string>() + " " + f["progression01"].get<std::string>();
            else if (e["event"] == "design") detail = f["eventId"];
            else if (e["event"] == "ad")
                detail = f["action"].get<std::string>() + " " + f["adType"].get<std::string>() + " " +
                         f["adSdkName"].get<std::string>() + " " + f["adPlacement"].get<std::string>();
            else if (e["event"] == "error") detail = f["severity"].get<std::string>() + " " + f["message"].get<std::string>();
            else detail = f.dump();
            // Events without a branch of their own, such as consent or revenue, carry their whole
            // field object as JSON text, so for them every field counts in a comparison.
            out.push_back(e["service"].get<std::string>() + "/" + e["event"].get<std::string>() + "/" + detail);
        }
        return out;
    }
    static std::vector<std::string> Progression() {
        std::vector<std::string> out;
        // The prefix "GameAnalytics/progression/" is 26 characters long, so substr(26) leaves just
        // the status and the level name, such as "Start Start_Level_12_normal". A change to the
        // prefix needs the number changed with it.
        for (auto& s : Sent())
            if (s.starts_with("GameAnalytics/progression/")) out.push_back(s.substr(26));
        return out;
    }
};

// An end call carries no level number, so the number in "Win_Level_12_normal" has to come from the
// start that is still open. Leaving level 3 sends no line but does close it, otherwise the start
// of level 4 would be dropped as the start of 13 was.
TEST_F(Analytics, OneLevelIsOpenAtATimeAndALeaveSendsNothing) {
    ASSERT_TRUE(AnalyticsManager::Instance);
    A().SendLevelStart(12, "normal");
    A().SendLevelStart(13, "normal"); // dropped: 12 is still open
    A().SendLevelEnd(MissionOverValue::Win, "normal");
    A().SendLevelEnd(MissionOverValue::lose, "normal"); // dropped: nothing open
    A().SendLevelStart(3, "challange");
    A().SendLevelEnd(MissionOverValue::leave, "challange");
    A().SendLevelStart(4, "drag");
    A().SendLevelEnd(MissionOverValue::lose, "drag");
    EXPECT_EQ(Progression(), (std::vector<std::string>{"Start Start_Level_12_normal", "Complete Win_Level_12_normal",
                                                       "Start Start_Level_3_challange", "Start Start_Level_4_drag",
                                                       "Fail Lose_Level_4_drag"}));
    EXPECT_FALSE(AnalyticsManager::LevelStartEventIsSent);
}

// The ShowCall adds no line; just the two impressions do, one per ad source. The error text
// follows its prefix without a separator.
TEST_F(Analytics, GameStartAdImpressionsRewardsAndErrorsUnderTheirNames) {
    A().GameStartEvent();
    A().SendAdsEvent(TorvexMediation::AdsType::Mediation, TorvexMediation::AdsCall::ShowCall);
    A().SendAdsEvent(TorvexMediation::AdsType::Mediation, TorvexMediation::AdsCall::Impression);
    A().SendAdsEvent(TorvexMediation::AdsType::Admob, TorvexMediation::AdsCall::Impression);
    A().SendRewardedVideoEvent("max", "Free Hint Reward");
    A().SendErrorsEvent("Error On ShowBanner: boom");
    EXPECT_EQ(Sent(), (std::vector<std::string>{
                          "GameAnalytics/design/Game_Started",
                          "GameAnalytics/ad/Show Interstitial max intersitial",
                          "GameAnalytics/ad/Show Interstitial admob intersitial",
                          "GameAnalytics/ad/RewardReceived RewardedVideo max Free Hint Reward",
                          "GameAnalytics/error/Critical all_try_catch_errosError On ShowBanner: boom",
                      }));
}

TEST_F(Analytics, RevenueGoesToAdjustInUsDollarsWithTheFormatInTheUnit) {
    A().PaidEventAdmob(1234, AdFormat::Interstitial);
    A().PaidEventMediation(0.0042, "AppLovin", "U", AdFormat::Banner);
    // Called here for its draining alone; the checks below read the raw events, because they
    // compare numbers.
    Sent();
    const auto& d = AnalyticsDelivery::DeliveredThisRun();
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0]["service"], "Adjust");
    EXPECT_EQ(d[0]["fields"]["source"], "admob_sdk");
    // The expected value is divided in float and then widened, as 1234 / 1000000 in double gives a
    // slightly different number that this comparison would reject.
    EXPECT_DOUBLE_EQ(d[0]["fields"]["revenue"].get<double>(), double(1234.0f / 1000000.0f));
    EXPECT_EQ(d[0]["fields"]["currency"], "USD");
    EXPECT_EQ(d[1]["fields"]["source"], "applovin_max_sdk");
    EXPECT_DOUBLE_EQ(d[1]["fields"]["revenue"].get<double>(), 0.0042);
    EXPECT_EQ(d[1]["fields"]["network"], "AppLovin");
    EXPECT_EQ(d[1]["fields"]["unit"], "Banner_U");
}

// Three flows run in turn: a failed one that leaves the SDK's consent unset, a successful one that
// sends two events and sets the stored flag, and a second successful one with a changed parameter
// that adds no event.
TEST_F(Analytics, ConsentSignalsGoOncePerInstallationAndOnlyAfterASuccessfulFlow) {
    A().SetConsentParameters(1, u'1');
    A().ConsentCallBack(false);
    EXPECT_TRUE(Sent().empty()) << "a consent flow that failed forwards nothing";
    EXPECT_EQ(platform::max::MaxSdk::HasUserConsent(), std::nullopt);
    A().ConsentCallBack(true);
    EXPECT_EQ(platform::max::MaxSdk::HasUserConsent(), std::optional<bool>(true));
    auto sent = Sent();
    ASSERT_EQ(sent.size(), 2u);
    // Object keys are sorted by the JSON library, so their order here does not matter, but the
    // order of the array entries does, since the dumps are compared as text.
    const json consent = {{"consent",
                           {{{"type", "AnalyticsStorage"}, {"status", "Granted"}},
                            {{"type", "AdStorage"}, {"status", "Granted"}},
                            {{"type", "AdUserData"}, {"status", "Granted"}},
                            {{"type", "AdPersonalization"}, {"status", "Granted"}}}}};
    const json sharing = {{"granularOptions",
                           {{{"partner", "google_dma"}, {"key", "eea"}, {"value", "1"}},
                            {{"partner", "google_dma"}, {"key", "ad_personalization"}, {"value", "1"}},
                            {{"partner", "google_dma"}, {"key", "ad_user_data"}, {"value", "1"}}}}};
    EXPECT_EQ(sent[0], "Firebase/consent/" + consent.dump());
    EXPECT_EQ(sent[1], "Adjust/third_party_sharing/" + sharing.dump());
    EXPECT_EQ(engine::PlayerPrefs::GetInt(AnalyticsManager::ConsentWasGatheredAndSent), 1);
    A().SetConsentParameters(1, u'0');
    A().ConsentCallBack(true);
    EXPECT_EQ(Sent().size(), 2u) << "sent once per installation";
    EXPECT_EQ(platform::max::MaxSdk::HasUserConsent(), std::optional<bool>(true));
}

// SetConsentParameters is not called before the flow succeeds, so both events still go out, with
// every consent type denied and the region value "0".
TEST_F(Analytics, ConsentWithoutAFormCountsAsNotPersonalised) {
    A().ConsentCallBack(true);
    auto sent = Sent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_NE(sent[0].find("Denied"), std::string::npos);
    EXPECT_EQ(sent[0].find("Granted"), std::string::npos);
    EXPECT_NE(sent[1].find(R"({"key":"eea","partner":"google_dma","value":"0"})"), std::string::npos);
}

} // namespace
