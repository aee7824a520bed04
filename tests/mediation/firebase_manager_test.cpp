/*
 * Drives the start of the remote configuration service against a simulated server and checks its
 * final state and the values readers get. A test sets the service behaviour and the server values
 * first, then starts the manager and runs frames until the state is finished. Success must put
 * server values over the built-in defaults key by key, while a failure must end in Failed with the
 * defaults untouched. One parameterised test runs the failure outcomes through the same steps.
 */
#include <gtest/gtest.h>

#include <optional>

#include "mediation/custom_ads_script.hpp"
#include "mediation/firebase_manager.hpp"
#include "mediation_fixture.hpp"
#include "platform/firebase_analytics.hpp"
#include "support/error_rule.hpp"

namespace {
using engine::Log;
using nlohmann::json;
using TorvexMediation::CustomAdsScript;
using TorvexMediation::FirebaseManager;
using TorvexMediation::InitializationProcess;

class FirebaseManagerTest : public mediation_test::MediationFixture {
protected:
    /// Every key of the table reads its built-in default in its kind.
    static void ExpectAllDefaults() {
        // Walking the table that installs the defaults means a new key is covered without a change
        // here. Each key in it must have a kind, since the result of KindOf is dereferenced, and
        // the stored type must fit that kind, or std::get throws.
        for (const auto& [key, value] : CustomAdsScript::AddRemoteConfigDefaultValues()) {
            auto v = FirebaseManager::GetKey(key);
            switch (*CustomAdsScript::KindOf(key)) {
            case TorvexMediation::TypeCode::BooleanValue:
                EXPECT_EQ(v.BooleanValue(), std::get<bool>(value)) << key;
                break;
            case TorvexMediation::TypeCode::DoubleValue:
                EXPECT_DOUBLE_EQ(v.DoubleValue(), double(std::get<float>(value))) << key;
                break;
            case TorvexMediation::TypeCode::LongValue:
                EXPECT_EQ(v.LongValue(), std::get<std::int32_t>(value)) << key;
                break;
            }
        }
    }
};

// Nothing is started here, so the values must be readable from the first moment. A key outside the
// table still gives a value, marked by its Static source.
TEST_F(FirebaseManagerTest, BeforeTheServiceStartsEveryReaderGetsTheBuiltInDefaults) {
    ExpectAllDefaults();
    EXPECT_TRUE(FirebaseManager::GetKey("Showmodepopup").BooleanValue());
    EXPECT_EQ(FirebaseManager::GetKey("AdType").LongValue(), 1);
    EXPECT_EQ(FirebaseManager::GetKey("NotAKey").source(), platform::ConfigValue::Source::Static);
}

TEST_F(FirebaseManagerTest, AHealthyStartUpActivatesTheServerValuesAndEndsSuccessfull) {
    // The 0 for PingThresholdForMed replaces a default of 120, which shows that a zero from the
    // server is not taken for a missing value.
    ServerValues({{"AdTime", 35}, {"DirectInGame", true}, {"PingThresholdForMed", 0}});
    Firebase().ConfigFireBase();
    EXPECT_EQ(State(), InitializationProcess::InProgress);
    ASSERT_TRUE(RunUntil([] { return Finished(); }, 3));
    EXPECT_EQ(State(), InitializationProcess::Successfull);
    EXPECT_NE(Firebase().app, nullptr);
    EXPECT_TRUE(platform::FirebaseAnalytics::IsAnalyticsCollectionEnabled());
    EXPECT_DOUBLE_EQ(CustomAdsScript::GetRemoteValue("AdTime").DoubleValue(), 35.0);
    EXPECT_TRUE(CustomAdsScript::GetRemoteValue("DirectInGame").BooleanValue());
    EXPECT_EQ(CustomAdsScript::GetRemoteValue("PingThresholdForMed").LongValue(), 0);
    EXPECT_EQ(CustomAdsScript::GetRemoteValue("AdType").LongValue(), 1) << "keys the server lacks keep their defaults";
}

TEST_F(FirebaseManagerTest, TheShippedServerValuesAreAllReadableAndMatchTheDefaults) {
    platform::RemoteConfig::UseDefaultServerFile();
    Firebase().ConfigFireBase();
    ASSERT_TRUE(RunUntil([] { return Finished(); }, 3));
    EXPECT_EQ(State(), InitializationProcess::Successfull);
    ExpectAllDefaults();
    EXPECT_FALSE(Log::Contains("remote configuration:")) << Log::Lines().back();
}

// One failing start: the service settings that cause it and the traces it must leave. An empty
// error text means that no error line is expected.
struct Failure {
    std::string name;
    json remoteConfig;
    std::vector<std::string> lines; ///< fragments the log must hold
    std::string error = {};         ///< the error line among them, if one is
};

class FirebaseManagerFailures : public FirebaseManagerTest, public ::testing::WithParamInterface<Failure> {};

TEST_P(FirebaseManagerFailures, EndFailedLoggedAndOnTheDefaults) {
    std::optional<testing_support::ExpectedError> error;
    // The expectation is made before the start, ahead of the line it waits for, and lasts until
    // the test body ends.
    if (!GetParam().error.empty()) error.emplace(GetParam().error, 1);
    Services({{"remoteConfig", GetParam().remoteConfig}, {"mediation", {{"remoteConfigTimeoutSeconds", 2}}}});
    // Both values differ from their defaults of 20 and false, so the last check notices if a
    // failed or late fetch still activated them.
    ServerValues({{"AdTime", 35}, {"ShowVerbose", true}});
    Firebase().ConfigFireBase();
    // The bound is set to 2 s, so even a service that does not answer must be finished within 2.5
    // s.
    ASSERT_TRUE(RunUntil([] { return Finished(); }, 2.5f));
    EXPECT_EQ(State(), InitializationProcess::Failed);
    // Long enough for the slowest case, whose answer comes after 4 s, well past the bound.
    Run(6);
    EXPECT_EQ(State(), InitializationProcess::Failed) << "a late answer changes nothing";
    // These lines must appear although ShowVerbose stays at its default of false, so failure
    // messages do not depend on that switch.
    for (const auto& line : GetParam().lines) EXPECT_TRUE(Log::Contains(line)) << line;
    ExpectAllDefaults();
}

// AnswerAfterTheBound needs two lines: the timeout at 2 s and the note about the answer that comes
// later. The case name becomes part of the test name, so it has to be unique and made of letters
// and digits.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, FirebaseManagerFailures,
    ::testing::Values(
        Failure{"NoNetwork",
                {{"fetch", "error"}, {"errorMessage", "no route to host"}},
                {"FirebaseTag : Fetch Failed : no route to host", "FirebaseTag : Fetch failed for unknown reason"}},
        Failure{"Throttled", {{"fetch", "throttled"}}, {"FirebaseTag : Fetch throttled until 20"}},
        Failure{"Pending", {{"fetch", "pending"}}, {"FirebaseTag : Latest Fetch call still pending."}},
        Failure{"DependenciesMissing",
                {{"dependencyStatus", "UnavailableMissing"}},
                {"Could not resolve all Firebase dependencies: UnavailableMissing"},
                "Could not resolve all Firebase dependencies"},
        Failure{"FetchNeverAnswers",
                {{"fetch", "noAnswer"}},
                {"FirebaseTag : No answer from remote configuration within 2 s; the built-in defaults stand"}},
        Failure{"DependencyCheckNeverAnswers",
                {{"dependencyStatus", "noAnswer"}},
                {"No answer from remote configuration within 2 s"}},
        Failure{"AnswerAfterTheBound",
                {{"fetchSeconds", 4}},
                {"No answer from remote configuration within 2 s", "The fetch answer arrived after the time limit"}}),
    [](const auto& info) { return info.param.name; });

// The setting is text instead of a number, so the default applies: still in progress at 9.9 s,
// failed at 10.1 s.
TEST_F(FirebaseManagerTest, TheBoundDefaultsToTenSecondsAndABadSettingIsLogged) {
    Services({{"remoteConfig", {{"fetch", "noAnswer"}}}, {"mediation", {{"remoteConfigTimeoutSeconds", "ten"}}}});
    Firebase().ConfigFireBase();
    Run(9.9f);
    EXPECT_EQ(State(), InitializationProcess::InProgress);
    Run(0.2f);
    EXPECT_EQ(State(), InitializationProcess::Failed);
    EXPECT_TRUE(Log::Contains("mediation.remoteConfigTimeoutSeconds must be a number"));
}

// The misspelt key is intended. Its value "error" must not reach the real fetch setting, so the
// start still succeeds, and each bad entry is logged a single time.
TEST_F(FirebaseManagerTest, ABadServiceSettingIsReportedOnceAndTheHealthyDefaultApplies) {
    Services({{"remoteConfig", {{"fetchSeconds", "slow"}, {"fecth", "error"}}}});
    Firebase().ConfigFireBase();
    ASSERT_TRUE(RunUntil([] { return Finished(); }, 3));
    EXPECT_EQ(State(), InitializationProcess::Successfull);
    EXPECT_EQ(Log::Count("remoteConfig.fetchSeconds must be a number"), 1);
    EXPECT_EQ(Log::Count("remoteConfig.fecth is not a setting"), 1);
}

// A restart would put the state back to InProgress right after the call, as a first start does.
TEST_F(FirebaseManagerTest, ASecondStartDoesNothing) {
    Firebase().ConfigFireBase();
    ASSERT_TRUE(RunUntil([] { return Finished(); }, 3));
    Firebase().ConfigFireBase();
    EXPECT_EQ(State(), InitializationProcess::Successfull);
}

} // namespace
