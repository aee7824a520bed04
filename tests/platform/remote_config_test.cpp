/*
 * Follows remote values from the server through fetch and activation to GetValue, including
 * failed, throttled and unanswered fetches and broken server data. A fetched value becomes
 * readable only once it is activated; until then the installed default is read, and a key with
 * neither has a static source. Calls answer through callbacks in later frames, so the helpers step
 * the world until the callback has run. RemoteConfig is one shared instance, cleared by the world
 * reset in the base fixture. The last group checks the dependency check of FirebaseApp in the same
 * way.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <unistd.h>
#include <string>

#include "platform/firebase_app.hpp"
#include "platform/remote_config.hpp"
#include "services_fixture.hpp"
#include "support/error_rule.hpp"

namespace {
using engine::Log;
using nlohmann::json;
using platform::ConfigValue;
using platform::FetchResult;
using platform::RemoteConfig;

class RemoteConfigTest : public services_test::ServicesFixture {
protected:
    RemoteConfig& rc() { return RemoteConfig::DefaultInstance(); }

    // Waits up to one simulated second for the callback, so the defaults are in place when the
    // helper returns. The type of each default matters: it sets the kind in which a server value
    // for that key must be readable.
    void InstallDefaults() {
        bool done = false;
        rc().SetDefaultsAsync({{"AdTime", 20.0f}, {"Reviewbool", false}, {"AdType", std::int32_t(1)}},
                              [&] { done = true; });
        ASSERT_TRUE(RunUntil([&] { return done; }, 1));
    }
    // Returns an empty optional when no answer comes within wait seconds of simulated time. The
    // default expiry of 0 makes the call ask the server and not its cache.
    std::optional<FetchResult> Fetch(double cacheExpiry = 0, float wait = 5) {
        std::optional<FetchResult> result;
        rc().FetchAsync(cacheExpiry, [&](const FetchResult& r) { result = r; });
        RunUntil([&] { return result.has_value(); }, wait);
        return result;
    }
    // Ignores the flag passed to the callback, since tests also activate when no new values have
    // arrived; what counts is which value is read afterwards.
    void Activate() {
        bool done = false;
        rc().ActivateAsync([&](bool) { done = true; });
        ASSERT_TRUE(RunUntil([&] { return done; }, 1));
    }
};

TEST_F(RemoteConfigTest, FetchedValuesAreReadOnlyAfterActivation) {
    // The server's 30 differs from the default 20, so the value read shows which source is in use.
    // Extra has no default, and the key Missing, read at the end, has neither.
    ServerValues({{"AdTime", 30}, {"Reviewbool", true}, {"Extra", "x"}});
    InstallDefaults();
    EXPECT_EQ(rc().GetValue("AdTime").source(), ConfigValue::Source::Default);
    EXPECT_DOUBLE_EQ(rc().GetValue("AdTime").DoubleValue(), 20.0);

    auto r = Fetch();
    ASSERT_TRUE(r.has_value());
    EXPECT_TRUE(r->completed);
    EXPECT_EQ(rc().Info().lastFetchStatus, platform::LastFetchStatus::Success);
    EXPECT_NE(rc().Info().fetchTime, platform::ServiceTime{});
    // The fetch has succeeded, yet the value must not change under a running game before the
    // activation.
    EXPECT_DOUBLE_EQ(rc().GetValue("AdTime").DoubleValue(), 20.0) << "not activated yet";

    Activate();
    EXPECT_EQ(rc().GetValue("AdTime").source(), ConfigValue::Source::Remote);
    EXPECT_DOUBLE_EQ(rc().GetValue("AdTime").DoubleValue(), 30.0);
    EXPECT_TRUE(rc().GetValue("Reviewbool").BooleanValue());
    EXPECT_EQ(rc().GetValue("Extra").StringValue(), "x");
    EXPECT_EQ(rc().GetValue("Missing").source(), ConfigValue::Source::Static);
}

TEST_F(RemoteConfigTest, AnswersArriveInALaterFrameAfterTheirLatency) {
    Services({{"remoteConfig", {{"fetchSeconds", 1.0}}}});
    bool answered = false;
    rc().FetchAsync(0, [&](const FetchResult&) { answered = true; });
    // The callback must not run inside FetchAsync itself, whatever the latency.
    EXPECT_FALSE(answered);
    // The latency is set to 1 s, so there is no answer after 0.9 s and there is one after 1.1 s.
    Run(0.9f);
    EXPECT_FALSE(answered);
    Run(0.2f);
    EXPECT_TRUE(answered);
}

TEST_F(RemoteConfigTest, AFreshCacheAnswersWithoutAskingTheServerAndZeroExpiryAlwaysAsks) {
    ServerValues({{"AdTime", 30}});
    InstallDefaults();
    ASSERT_TRUE(Fetch());
    Activate();
    ServerValues({{"AdTime", 45}});

    // The first fetch is far younger than 3600 s, so it answers from the cache. The server already
    // holds 45, but activation still leaves 30.
    ASSERT_TRUE(Fetch(3600));
    Activate();
    EXPECT_DOUBLE_EQ(rc().GetValue("AdTime").DoubleValue(), 30.0) << "served from the cache";

    // An expiry of 0 makes even a fetch from moments ago too old, so the 45 arrives.
    ASSERT_TRUE(Fetch(0));
    Activate();
    EXPECT_DOUBLE_EQ(rc().GetValue("AdTime").DoubleValue(), 45.0);
}

// One configured outcome and what the fetch must report for it. The reason is compared only when
// the status is Failure.
struct FailedFetch {
    std::string name;
    std::string outcome;
    bool completed;
    platform::LastFetchStatus status;
    platform::FetchFailureReason reason;
};

class RemoteConfigFailures : public RemoteConfigTest, public ::testing::WithParamInterface<FailedFetch> {};

TEST_P(RemoteConfigFailures, ReportStatusReasonAndKeepTheDefaults) {
    const FailedFetch& c = GetParam();
    Services({{"remoteConfig", {{"fetch", c.outcome}, {"errorMessage", "offline"}}}});
    // The server does hold a value, so reading 20 after the activation proves that the failed
    // fetch brought nothing in.
    ServerValues({{"AdTime", 30}});
    InstallDefaults();
    auto r = Fetch();
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->completed, c.completed);
    EXPECT_EQ(rc().Info().lastFetchStatus, c.status);
    if (c.status == platform::LastFetchStatus::Failure) {
        EXPECT_EQ(rc().Info().lastFetchFailureReason, c.reason);
    }
    Activate();
    EXPECT_DOUBLE_EQ(rc().GetValue("AdTime").DoubleValue(), 20.0);
}

// Pending is the odd one out: the call completes, but the status is not Success and no values are
// delivered.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, RemoteConfigFailures,
    ::testing::Values(FailedFetch{"Error", "error", false, platform::LastFetchStatus::Failure,
                                  platform::FetchFailureReason::Error},
                      FailedFetch{"Throttled", "throttled", false, platform::LastFetchStatus::Failure,
                                  platform::FetchFailureReason::Throttled},
                      FailedFetch{"Pending", "pending", true, platform::LastFetchStatus::Pending,
                                  platform::FetchFailureReason::Invalid}),
    [](const auto& info) { return info.param.name; });

TEST_F(RemoteConfigTest, AThrottledClientIsRefusedUntilTheEndTimeEvenWhenTheServerRecovers) {
    Services({{"remoteConfig", {{"fetch", "throttled"}, {"throttleSeconds", 600}}}});
    auto before = std::chrono::system_clock::now();
    auto r = Fetch();
    ASSERT_TRUE(r.has_value());
    auto end = rc().Info().throttledEndTime;
    // The end time is the moment of the fetch plus 600 s. That moment lies between the two clock
    // readings, and a second of slack on either side absorbs rounding.
    EXPECT_GE(end, before + std::chrono::seconds(599));
    EXPECT_LE(end, std::chrono::system_clock::now() + std::chrono::seconds(601));
    EXPECT_NE(r->error.find("throttled until " + platform::FormatServiceTime(end)), std::string::npos) << r->error;

    // The server is healthy again, but the client still refuses by its own end time. The refused
    // attempt must not move that time either, or repeated tries would extend the wait.
    Services(json::object());
    r = Fetch();
    ASSERT_TRUE(r.has_value());
    EXPECT_FALSE(r->completed);
    EXPECT_EQ(rc().Info().lastFetchFailureReason, platform::FetchFailureReason::Throttled);
    EXPECT_EQ(rc().Info().throttledEndTime, end);
}

TEST_F(RemoteConfigTest, AServerThatNeverAnswersNeverCallsBack) {
    Services({{"remoteConfig", {{"fetch", "noAnswer"}}}});
    // Waits 60 simulated seconds, and the status afterwards is still NoFetchYet: a fetch without
    // an answer leaves no trace in Info.
    EXPECT_FALSE(Fetch(0, 60).has_value());
    EXPECT_EQ(rc().Info().lastFetchStatus, platform::LastFetchStatus::NoFetchYet);
}

TEST_F(RemoteConfigTest, AServerValueThatCannotBeReadInItsDefaultsKindIsLoggedAndTheDefaultStands) {
    // Reviewbool and AdType do not fit the kinds of their defaults, a boolean and an integer.
    // AdTime is readable, so one bad key must not spoil the others. Nested is an array, which is
    // refused whatever the default.
    ServerValues({{"Reviewbool", "maybe"}, {"AdType", "two"}, {"AdTime", 12.5}, {"Nested", json::array({1})}});
    InstallDefaults();
    ASSERT_TRUE(Fetch());
    Activate();
    EXPECT_FALSE(rc().GetValue("Reviewbool").BooleanValue());
    EXPECT_EQ(rc().GetValue("AdType").LongValue(), 1);
    EXPECT_DOUBLE_EQ(rc().GetValue("AdTime").DoubleValue(), 12.5);
    EXPECT_TRUE(Log::Contains("\"Reviewbool\" = \"maybe\" is not a boolean; its default \"false\" stands"));
    EXPECT_TRUE(Log::Contains("\"AdType\" = \"two\" is not an integer; its default \"1\" stands"));
    EXPECT_TRUE(Log::Contains("\"Nested\" must be a boolean, a number or a text"));
}

TEST_F(RemoteConfigTest, AMalformedServerFileIsLoggedAndServesNoValues) {
    auto file = std::filesystem::temp_directory_path() / ("linkmoji_remote_malformed_" + std::to_string(::getpid()) + ".json");
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the file is read. The doubled comma makes the JSON invalid.
    std::ofstream(file) << "{\"AdTime\": 30,,}";
    testing_support::ExpectedError malformed("the server answers with no values", 1);
    // No error is returned, because the file could be read; bad content is only logged. A file
    // that cannot be read is refused with a message instead.
    ASSERT_FALSE(RemoteConfig::UseServerFile(file).has_value());
    InstallDefaults();
    auto r = Fetch();
    ASSERT_TRUE(r.has_value());
    EXPECT_TRUE(r->completed);
    Activate();
    // The broken text contains 30, so the default of 20 shows that no part of it was used.
    EXPECT_DOUBLE_EQ(rc().GetValue("AdTime").DoubleValue(), 20.0);
    EXPECT_TRUE(Log::Contains(file.string()));
    EXPECT_TRUE(Log::Contains("the server answers with no values"));
    std::filesystem::remove(file);
}

TEST_F(RemoteConfigTest, ANamedServerFileThatDoesNotExistIsRefused) {
    auto error = RemoteConfig::UseServerFile("/nonexistent/remote.json");
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(*error, "cannot read the remote configuration /nonexistent/remote.json");
}

TEST_F(RemoteConfigTest, AnAppRestartForgetsEveryValue) {
    ServerValues({{"AdTime", 30}});
    InstallDefaults();
    ASSERT_TRUE(Fetch());
    Activate();
    engine::World::Reset();
    // The source is Static and not Default: the reset forgets the installed defaults as well as
    // the activated value.
    EXPECT_EQ(rc().GetValue("AdTime").source(), ConfigValue::Source::Static);
    EXPECT_EQ(rc().Info().lastFetchStatus, platform::LastFetchStatus::NoFetchYet);
}

// The setting is the text placed in the services settings, and status is what the callback must
// then receive.
struct Dependency {
    std::string name;
    std::string setting;
    std::optional<platform::DependencyStatus> status; ///< empty: no answer
};

class DependencyCheck : public services_test::ServicesFixture, public ::testing::WithParamInterface<Dependency> {};

TEST_P(DependencyCheck, AnswersTheConfiguredStatusAndMakesTheAppOnlyWhenAvailable) {
    Services({{"remoteConfig", {{"dependencyStatus", GetParam().setting}}}});
    std::optional<platform::DependencyStatus> got;
    platform::FirebaseApp::CheckAndFixDependenciesAsync([&](platform::DependencyStatus s) { got = s; });
    Run(2);
    EXPECT_EQ(got, GetParam().status);
    // Without an answer got stays empty, which is not equal to Available, so the app instance must
    // be null in that case too.
    EXPECT_EQ(platform::FirebaseApp::DefaultInstance() != nullptr, got == platform::DependencyStatus::Available);
}

INSTANTIATE_TEST_SUITE_P(
    Statuses, DependencyCheck,
    ::testing::Values(Dependency{"Available", "Available", platform::DependencyStatus::Available},
                      Dependency{"Missing", "UnavailableMissing", platform::DependencyStatus::UnavailableMissing},
                      Dependency{"Updating", "UnavailableUpdating", platform::DependencyStatus::UnavailableUpdating},
                      Dependency{"NoAnswer", "noAnswer", std::nullopt}),
    [](const auto& info) { return info.param.name; });

} // namespace
