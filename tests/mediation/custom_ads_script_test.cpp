// GCC 12 reports a false -Warray-bounds inside nlohmann::json's object construction from nested lists.
#pragma GCC diagnostic ignored "-Warray-bounds"

#include <gtest/gtest.h>

#include "engine/core/time.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "mediation/custom_ads_script.hpp"
#include "mediation/plugins_initializer_script.hpp"
#include "mediation/sdk_manager.hpp"
#include "mediation_fixture.hpp"

namespace {
using engine::Log;
using nlohmann::json;
using TorvexMediation::CustomAdsScript;
using TorvexMediation::TypeCode;

// Gives the suite its own name; the second unnamed namespace below uses the same class, as both
// blocks are one namespace within a source file.
class CustomAdsScriptTest : public mediation_test::MediationFixture {};

// Each key is checked for its position, the type it is installed as, its text and the kind it is
// read as. The last differs from the installed type: an int32 is read as a long and a float as a
// double. A new default needs a row at the same position, or the size check stops the test.
TEST_F(CustomAdsScriptTest, DefaultsComeInTableOrderWithTheirInstalledKinds) {
    struct Row {
        const char* key;
        TypeCode kind;
        size_t installedAs; // index into platform::ConfigDefault
        const char* text;
    };
    // bool 0, int32 1, float 3
    const Row rows[] = {{"PingThresholdForMed", TypeCode::LongValue, 1, "120"},
                        {"Reviewbool", TypeCode::BooleanValue, 0, "false"},
                        {"ShowVerbose", TypeCode::BooleanValue, 0, "false"},
                        {"StartAdTime", TypeCode::DoubleValue, 3, "-1"},
                        {"AdTime", TypeCode::DoubleValue, 3, "20"},
                        {"NoActiveAd", TypeCode::DoubleValue, 3, "-1"},
                        {"AdType", TypeCode::LongValue, 1, "1"},
                        {"DirectInGame", TypeCode::BooleanValue, 0, "false"},
                        {"SLevelPopup", TypeCode::BooleanValue, 0, "false"},
                        {"AdShowAfterLvl", TypeCode::LongValue, 1, "0"},
                        {"DragModeLevel", TypeCode::LongValue, 1, "0"},
                        {"ConnectModeLevel", TypeCode::LongValue, 1, "0"},
                        {"Showmodepopup", TypeCode::BooleanValue, 0, "true"},
                        {"Ads2xPopup", TypeCode::BooleanValue, 0, "false"},
                        {"PerksPopupBefore", TypeCode::BooleanValue, 0, "false"}};
    auto defaults = CustomAdsScript::AddRemoteConfigDefaultValues();
    ASSERT_EQ(defaults.size(), std::size(rows));
    for (size_t i = 0; i < defaults.size(); ++i) {
        EXPECT_EQ(defaults[i].first, rows[i].key);
        EXPECT_EQ(defaults[i].second.index(), rows[i].installedAs) << rows[i].key;
        EXPECT_EQ(platform::ConfigDefaultText(defaults[i].second), rows[i].text) << rows[i].key;
        EXPECT_EQ(CustomAdsScript::KindOf(rows[i].key), rows[i].kind) << rows[i].key;
    }
}

// The second start comes while the services are still in progress. It raises the launch count to 2
// but must leave the running start-up alone, which then finishes once.
TEST_F(CustomAdsScriptTest, EveryStartCountsALaunchButTheServicesStartOnce) {
    EXPECT_EQ(CustomAdsScript::SeassionNumber(), 0);
    Ads().StartMediationPlugin();
    Run(0.9f);
    EXPECT_EQ(State(), TorvexMediation::InitializationProcess::None) << "the services start after 1 s";
    ASSERT_TRUE(RunUntil([] { return State() == TorvexMediation::InitializationProcess::InProgress; }, 3));
    Ads().StartMediationPlugin();
    EXPECT_EQ(CustomAdsScript::SeassionNumber(), 2);
    ASSERT_TRUE(RunUntil([] { return Finished(); }, 3));
    EXPECT_EQ(Log::Count("SDK Initialization : All Plugins"), 0) << "verbose lines stay off by default";
}

// The callable is taken before the start and asked again later, so it has to read live state. The
// whole set ends as Successfull although the fetch failed. From there 0.9 s is too early and 1.1 s
// is enough.
TEST_F(CustomAdsScriptTest, ReadyOneSecondAfterEveryServiceFinished) {
    Services({{"remoteConfig", {{"fetch", "error"}}}});
    auto ready = Ads().IsPluginInitialized();
    Ads().StartMediationPlugin();
    auto& plugins = *TorvexMediation::SDKManager::Instance->pluginsInitializerScript;
    EXPECT_FALSE(ready());
    ASSERT_TRUE(RunUntil([&] { return plugins.AllSDKInitialized == TorvexMediation::InitializationProcess::Successfull; }, 6));
    EXPECT_EQ(State(), TorvexMediation::InitializationProcess::Failed) << "a failed service still counts as finished";
    Run(0.9f);
    EXPECT_FALSE(ready());
    Run(0.2f);
    EXPECT_TRUE(ready());
}

// The expected wait is about 1 s before the start, 3 s for the bound and 1 s more, 5 s together,
// so 4 s must still be too early.
TEST_F(CustomAdsScriptTest, ANeverAnsweringServiceIsReadyAfterTheBoundPlusOneSecond) {
    Services({{"remoteConfig", {{"fetch", "noAnswer"}}}, {"mediation", {{"remoteConfigTimeoutSeconds", 3}}}});
    auto ready = Ads().IsPluginInitialized();
    Ads().StartMediationPlugin();
    Run(4.0f);
    EXPECT_FALSE(ready()) << "start-up waits one second, then remote configuration has 3 s";
    ASSERT_TRUE(RunUntil(ready, 3));
    EXPECT_EQ(State(), TorvexMediation::InitializationProcess::Failed);
}

// The timer goes from 1.0 through one frame, two paused seconds that take nothing off, and 1.5 s
// of running time to about -0.5. The tolerance of 0.05 takes up the extra frame.
TEST_F(CustomAdsScriptTest, TheAdTimerRunsDownWithScaledTimeAndKeepsGoingBelowZero) {
    EXPECT_TRUE(Ads().CanShowAdNow) << "the timer starts at zero";
    EXPECT_EQ(engine::Application::targetFrameRate, 300);
    Ads().AdTimeExtra = 1.0;
    Run(kFrame);
    EXPECT_FALSE(Ads().CanShowAdNow);
    engine::Time::timeScale = 0;
    Run(2);
    EXPECT_FALSE(Ads().CanShowAdNow) << "a paused game does not run the timer";
    // The scale is global, so it has to be put back before the timer can run down again.
    engine::Time::timeScale = 1;
    Run(1.5f);
    EXPECT_TRUE(Ads().CanShowAdNow);
    EXPECT_NEAR(Ads().AdTimeExtra, -0.5, 0.05);
}

TEST_F(CustomAdsScriptTest, ThePrivacyLinkOpensThePolicyPage) {
    // Compared as a difference, because the counter is static and may already hold openings from
    // earlier tests.
    int before = engine::Application::openedUrlCount;
    Ads().OpenLink_PrivacyPolicy();
    EXPECT_EQ(engine::Application::openedUrlCount, before + 1);
    EXPECT_STREQ(engine::Application::lastOpenedUrl(), "https://example.com/linkmoji/privacy-policy");
}

} // namespace

namespace {

TEST_F(CustomAdsScriptTest, LinkAddressesComeFromTheSettingsAndOnlyWebLinksOpen) {
    // SetUp has already built a service layer, so the world is emptied and the same steps are
    // repeated once the link settings are in place. Ads() then refers to the new layer.
    engine::World::Reset();
    Services({{"links", {{"rateUs", "https://example.org/rate"}, {"moreGames", "file:///etc/passwd"}}}});
    auto& root = engine::GameObject::Create("AppObjects");
    engine::GameObject::DontDestroyOnLoad(&root);
    game::AddServiceLayer(root);
    Run(kFrame);
    int before = engine::Application::openedUrlCount;
    Ads().OpenLink_RateUs();
    EXPECT_EQ(engine::Application::openedUrlCount, before + 1);
    EXPECT_STREQ(engine::Application::lastOpenedUrl(), "https://example.org/rate");
    Ads().OpenLink_MoreGames();
    EXPECT_EQ(engine::Application::openedUrlCount, before + 1) << "a file link from the settings is refused";
    // The settings hold no address for this link, so the built-in one has to be used even though
    // other links were replaced.
    Ads().OpenLink_PrivacyPolicy();
    EXPECT_STREQ(engine::Application::lastOpenedUrl(), "https://example.com/linkmoji/privacy-policy");
}

} // namespace
