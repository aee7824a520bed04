/*
 * Starts the service layer under different settings and checks what Adjust and Firebase Analytics
 * deliver. Relaunch rebuilds the world while the store stays, so a test can play a second run of
 * the app. Results are read through DeliveredBy, which empties the delivery queue and then picks
 * out one service's records. The Adjust suite repeats one test over four settings, while the
 * Firebase tests follow a consent choice through to the events it affects.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "mediation/analytics/analytics_manager.hpp"
#include "mediation/plugins_initializer_script.hpp"
#include "mediation/sdk_manager.hpp"
#include "mediation_fixture.hpp"
#include "platform/adjust.hpp"
#include "platform/analytics_delivery.hpp"
#include "platform/firebase_analytics.hpp"

namespace {
using namespace TorvexMediation;
using nlohmann::json;
using platform::AnalyticsDelivery;
using platform::FirebaseAnalytics;

/// A new run of the app on the same store and services settings.
void Relaunch() {
    // The old world goes first, so the managers of the earlier run are gone before new ones are
    // made. One frame runs before returning.
    engine::World::Reset();
    auto& root = engine::GameObject::Create("AppObjects");
    engine::GameObject::DontDestroyOnLoad(&root);
    game::AddServiceLayer(root);
    engine::World::Get().Step(1.0f / 60.0f);
}

// Flushing repeats until nothing is pending, as one flush may leave records behind. The list
// covers the run so far, not just what is new since the last call, so the latest record is at the
// back.
std::vector<json> DeliveredBy(const std::string& service) {
    while (AnalyticsDelivery::PendingCount() > 0) AnalyticsDelivery::Flush();
    std::vector<json> out;
    for (const auto& e : AnalyticsDelivery::DeliveredThisRun())
        if (e["service"] == service) out.push_back(e);
    return out;
}

struct AdjustCase {
    const char* name;
    // Holds just what sets the case apart; the test adds the maxSdkKey all cases share.
    json mediation;
    InitializationProcess state;
    const char* environment; ///< on the records; "" when Adjust did not start
};

// WithParamInterface is used because the fixture is already a gtest fixture: TestWithParam would
// bring in a second testing::Test base.
class AdjustStart : public mediation_test::MediationFixture, public ::testing::WithParamInterface<AdjustCase> {};

TEST_P(AdjustStart, TakesItsTokenFromTheSettingsAndItsEnvironmentFromTestingMode) {
    const AdjustCase& c = GetParam();
    json mediation = c.mediation;
    mediation["maxSdkKey"] = "test-key";
    Services({{"mediation", mediation}});
    // The settings are written before this, so that the new run starts with them.
    Relaunch();
    Ads().StartMediationPlugin();
    auto& plugins = *SDKManager::Instance->pluginsInitializerScript;
    // The start as a whole ends in Successfull even in the cases where Adjust fails, so this tells
    // that it is over, not that Adjust is up.
    ASSERT_TRUE(RunUntil([&] { return plugins.AllSDKInitialized == InitializationProcess::Successfull; }, 20));
    EXPECT_EQ(plugins.AdjustInitialization, c.state) << "a start the SDK refused is not reported as a success";
    EXPECT_EQ(platform::Adjust::IsStarted(), c.state == InitializationProcess::Successfull);

    AnalyticsManager::Instance->PaidEventAdmob(1000, AdFormat::Banner);
    const auto records = DeliveredBy("Adjust");
    // A record is expected in all four cases: with Adjust not started it is still delivered, but
    // without an environment.
    ASSERT_FALSE(records.empty());
    const json& revenue = records.back();
    // Tests the first character, which is the terminating zero for "".
    if (*c.environment) {
        EXPECT_EQ(revenue["fields"]["environment"], c.environment);
    } else {
        EXPECT_FALSE(revenue["fields"].contains("environment"));
        EXPECT_TRUE(engine::Log::Contains("Adjust: ")) << "the reason is logged";
    }
    const std::string token = c.mediation.value("adjustAppToken", "");
    // An empty token must be skipped, since find("") matches at position 0 of any line and the
    // check would fail.
    if (!token.empty()) {
        for (const auto& line : engine::Log::Lines()) EXPECT_EQ(line.find(token), std::string::npos) << line;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Settings, AdjustStart,
    ::testing::Values(
        AdjustCase{"Production", {{"adjustAppToken", "abcdef012345"}}, InitializationProcess::Successfull, "production"},
        AdjustCase{"SandboxInTestingMode", {{"adjustAppToken", "abcdef012345"}, {"testingMode", true}},
                   InitializationProcess::Successfull, "sandbox"},
        AdjustCase{"NoToken", json::object(), InitializationProcess::Failed, ""},
        AdjustCase{"MalformedToken", {{"adjustAppToken", "abc def"}}, InitializationProcess::Failed, ""}),
    [](const auto& info) { return std::string(info.param.name); });

/// Firebase Analytics keeps the consent it is handed on the device and applies it to its events.
class FirebaseConsent : public mediation_test::MediationFixture {
protected:
    static std::vector<json> Impressions() {
        std::vector<json> out;
        for (const auto& e : DeliveredBy("Firebase"))
            if (e["event"] == "ad_impression") out.push_back(e["fields"]);
        return out;
    }
    static void LogImpression() {
        FirebaseAnalytics::LogEvent("ad_impression", {{"ad_platform", "AppLovin"}, {"value", 0.002}});
    }
};

TEST_F(FirebaseConsent, DeniedStorageKeepsNothingDeniedPersonalisationMarksEveryEventAndBothOutliveARestart) {
    FirebaseAnalytics::SetAnalyticsCollectionEnabled(true);
    LogImpression();
    ASSERT_EQ(Impressions().size(), 1u) << "nothing set: the SDK's default is granted";
    EXPECT_FALSE(Impressions()[0].contains("_npa"));

    AnalyticsManager::Instance->FirebaseConsentEvent(u'0'); // the player refused personalised ads
    EXPECT_EQ(FirebaseAnalytics::Consent("AnalyticsStorage"), "Denied");
    LogImpression();
    // The list is cumulative, so the count staying at 1 shows that the second impression was
    // dropped.
    EXPECT_EQ(Impressions().size(), 1u) << "without analytics storage nothing is kept or sent";
    EXPECT_TRUE(FirebaseAnalytics::Logged().size() == 1u);

    // Storage is granted again so that the next event is kept at all and can carry the mark for
    // denied personalisation.
    FirebaseAnalytics::SetConsent({{"AnalyticsStorage", "Granted"}, {"AdPersonalization", "Denied"}});
    // The app restarts: the store keeps what the SDK was told.
    Relaunch();
    // Collection is switched on again but consent is not set again, so the Denied read below can
    // only come from the store.
    FirebaseAnalytics::SetAnalyticsCollectionEnabled(true);
    EXPECT_EQ(FirebaseAnalytics::Consent("AdPersonalization"), "Denied");
    LogImpression();
    const auto after = Impressions();
    ASSERT_FALSE(after.empty());
    EXPECT_EQ(after.back()["_npa"], 1.0) << "not for personalised ads";
    EXPECT_EQ(after.back()["ad_platform"], "AppLovin");
}

TEST_F(FirebaseConsent, ThePlayersAcceptanceGrantsEverything) {
    FirebaseAnalytics::SetAnalyticsCollectionEnabled(true);
    AnalyticsManager::Instance->FirebaseConsentEvent(u'1');
    // One answer from the player sets four separate kinds of consent, and a kind left out would
    // show up here by name.
    for (const char* kind : {"AnalyticsStorage", "AdStorage", "AdUserData", "AdPersonalization"})
        EXPECT_EQ(FirebaseAnalytics::Consent(kind), "Granted") << kind;
    LogImpression();
    ASSERT_EQ(Impressions().size(), 1u);
    EXPECT_FALSE(Impressions()[0].contains("_npa"));
}

} // namespace
