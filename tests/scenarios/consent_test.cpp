/*
 * Runs start-up from the splash to the main menu against a scripted consent platform and checks
 * what the consent handler decides and what is passed on to analytics and the ad network. Launch
 * installs the script and loads the splash, ReachMenu plays the user until the menu shows, and
 * ConsentRecords collects what was delivered. The platform settings are shared by the whole
 * process, so they are set before the scene loads and put back after each test. The last test
 * checks the classification of purpose strings alone, without a scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "mediation/analytics/analytics_manager.hpp"
#include "mediation/gdpr_consent_handler.hpp"
#include "mediation/sdk_manager.hpp"
#include "platform/analytics_delivery.hpp"
#include "platform/max_sdk.hpp"
#include "platform/network.hpp"
#include "platform/remote_config.hpp"
#include "platform/services_settings.hpp"
#include "platform/user_messaging_platform.hpp"
#include "puzzle/gameplay_manager.hpp"
#include "shell/scene_names.hpp"
#include "support/test_game.hpp"

namespace {
using engine::PlayerPrefs;
using nlohmann::json;
using platform::AnalyticsDelivery;
using TorvexMediation::GDPRConsentHandler;
using TorvexMediation::InitializationProcess;

/// A first launch from the splash with the consent platform answering as `consent` says.
class Consent : public ::testing::Test {
protected:
    // These overrides are static and would otherwise carry over into the next test, so they are
    // undone even when a test fails part way.
    void TearDown() override {
        platform::ServicesSettings::UseDefaultFile();
        platform::RemoteConfig::UseDefaultServerFile();
        platform::Network::ClearOverride();
    }
    // The settings must be in place before the scene loads, since start-up reads them. The empty
    // server JSON keeps remote values out of the result.
    void Launch(json consent) {
        platform::ServicesSettings::UseJson({{"consent", std::move(consent)}});
        platform::RemoteConfig::UseServerJson(json::object());
        game::GameplayManager::ShouldStartGameplay = false;
        game.LoadScene(game::BuildIndex(game::SceneNames::Splash));
    }
    /// Runs start-up to the main menu, accepting the privacy screen; presses the consent form's
    /// `press` button when the form shows (nothing: the form answers by itself or never shows).
    bool ReachMenu(const char* press = nullptr, float within = 30) {
        // The condition also acts: on each poll it presses the form's button if that exists by
        // then, accepts the privacy screen if shown, and only then looks for the menu. The result
        // is false if the menu has not shown within the given seconds.
        return game.RunUntil([&] {
            if (press && platform::Ump::ConsentForm::Showing() && game.TryObject(press)) game.Click(press);
            if (game.IsActive("PrivacyScreen")) game.Click("BtnPrivacyAccept");
            return game.IsActive("MainMenuArea");
        }, within);
    }
    // Valid only once start-up has created the SDK manager and its handler; before that there is
    // nothing to dereference.
    static GDPRConsentHandler& Handler() { return *TorvexMediation::SDKManager::Instance->gDPRConsentHandler; }
    /// The consent records delivered so far: "Firebase/consent" and "Adjust/third_party_sharing".
    static std::vector<json> ConsentRecords() {
        while (AnalyticsDelivery::PendingCount() > 0) AnalyticsDelivery::Flush();
        std::vector<json> out;
        for (const auto& e : AnalyticsDelivery::DeliveredThisRun())
            if (e["event"] == "consent" || e["event"] == "third_party_sharing") out.push_back(e);
        return out;
    }
    // Relies on the delivery order, consent record first and sharing record second. Callers assert
    // that there are two records before they use this or AdjustPersonalised.
    static std::string FirebaseStatus(const std::vector<json>& r) { return r.at(0)["fields"]["consent"][0]["status"]; }
    static std::string AdjustPersonalised(const std::vector<json>& r) {
        return r.at(1)["fields"]["granularOptions"][1]["value"];
    }
    testing_support::TestGame game;
};

TEST_F(Consent, AcceptedOnTheFormForwardsPersonalisedSignalsOnce) {
    Launch({{"required", true}, {"user", "manual"}});
    ASSERT_TRUE(ReachMenu("ConsentFormAccept"));
    EXPECT_EQ(Handler().GDPRInitialization, InitializationProcess::Successfull);
    // The second load after the answer finds consent obtained, so this pass ends without a form.
    EXPECT_FALSE(Handler().DialogueWasLoadedAndShown);
    EXPECT_EQ(platform::Ump::ConsentInformation::GetConsentStatus(), platform::Ump::ConsentStatus::Obtained);
    // The handler keeps a character, so this is '1' and not the number 1.
    EXPECT_EQ(Handler().ispersonlizd, '1');
    EXPECT_EQ(PlayerPrefs::GetString("IABTCF_PurposeConsents"), "11111111111");
    EXPECT_EQ(PlayerPrefs::GetInt("IABTCF_gdprApplies"), 1);
    game.Seconds(2);
    auto records = ConsentRecords();
    // One record goes to each of the two services; a larger count would mean that the answer was
    // forwarded twice.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(FirebaseStatus(records), "Granted");
    EXPECT_EQ(AdjustPersonalised(records), "1");
    EXPECT_EQ(platform::max::MaxSdk::HasUserConsent(), std::optional<bool>(true));
    EXPECT_EQ(PlayerPrefs::GetInt("ConsentWasGatheredAndSent"), 1);
}

TEST_F(Consent, RefusedOrNecessaryOnlyForwardsNonPersonalisedSignals) {
    struct Case {
        const char* user;
        // 0 is the null character, the handler's value when nothing was classified, and differs
        // from '0'. A full refusal leaves it at 0 and necessary-only gives '0', yet both must be
        // forwarded as a denial.
        char personalised;
    };
    for (auto c : {Case{"refuse", 0}, Case{"necessary", '0'}}) {
        SCOPED_TRACE(c.user);
        engine::World::Reset();
        // The second case needs an empty store, or it would start with the answer saved by the
        // first.
        PlayerPrefs::UseMemory();
        // The scripted user answers by itself after half a second, so ReachMenu gets no button to
        // press.
        Launch({{"required", true}, {"user", c.user}, {"userSeconds", 0.5}});
        ASSERT_TRUE(ReachMenu());
        EXPECT_EQ(Handler().GDPRInitialization, InitializationProcess::Successfull);
        EXPECT_EQ(Handler().ispersonlizd, c.personalised);
        game.Seconds(2);
        auto records = ConsentRecords();
        ASSERT_EQ(records.size(), 2u);
        EXPECT_EQ(FirebaseStatus(records), "Denied");
        EXPECT_EQ(AdjustPersonalised(records), "0");
        EXPECT_EQ(platform::max::MaxSdk::HasUserConsent(), std::optional<bool>(false))
            << "a refusal never reaches the ad network as consent";
    }
}

TEST_F(Consent, NotRequiredSucceedsWithoutAFormOnTheDefaults) {
    Launch({{"required", false}});
    ASSERT_TRUE(ReachMenu());
    EXPECT_EQ(Handler().GDPRInitialization, InitializationProcess::Successfull);
    EXPECT_FALSE(Handler().DialogueWasLoadedAndShown);
    game.Seconds(2);
    auto records = ConsentRecords();
    ASSERT_EQ(records.size(), 2u) << "a successful flow forwards once, on the defaults";
    EXPECT_EQ(FirebaseStatus(records), "Denied");
    EXPECT_EQ(platform::max::MaxSdk::HasUserConsent(), std::optional<bool>(false));
}

TEST_F(Consent, AFailingFormOrASilentPlatformReachesTheMenuAndForwardsNothing) {
    struct Case {
        const char* name;
        json consent;
    };
    for (const auto& c : {Case{"form fails to load", {{"required", true}, {"load", "error"}}},
                          Case{"update fails", {{"required", true}, {"update", "error"}}},
                          Case{"platform never answers", {{"required", true}, {"update", "noAnswer"}}}}) {
        SCOPED_TRACE(c.name);
        engine::World::Reset();
        PlayerPrefs::UseMemory();
        Launch(c.consent);
        // The allowance is longer than the default 30 seconds because one case never gets an
        // answer and start-up has to give up waiting first.
        ASSERT_TRUE(ReachMenu(nullptr, 40));
        EXPECT_EQ(Handler().GDPRInitialization, InitializationProcess::Failed);
        EXPECT_FALSE(platform::Ump::ConsentForm::Showing());
        game.Seconds(2);
        EXPECT_TRUE(ConsentRecords().empty());
        // No value at all differs from false: after a failed flow the ad network has been told
        // nothing, neither consent nor refusal.
        EXPECT_EQ(platform::max::MaxSdk::HasUserConsent(), std::nullopt);
        EXPECT_EQ(PlayerPrefs::GetInt("ConsentWasGatheredAndSent"), 0);
    }
}

TEST_F(Consent, TheTimeOutWaitsWhileTheFormIsOnScreen) {
    Launch({{"required", true}, {"user", "manual"}});
    ASSERT_TRUE(game.RunUntil([] { return platform::Ump::ConsentForm::Showing(); }, 10));
    // The wait has to outlast the handler's time-out, otherwise the checks below would prove
    // nothing.
    game.Seconds(15);
    EXPECT_TRUE(platform::Ump::ConsentForm::Showing());
    EXPECT_FALSE(Handler().IsTimedOut);
    EXPECT_EQ(Handler().GDPRInitialization, InitializationProcess::InProgress);
    EXPECT_FALSE(game.IsActive("MainMenuArea")) << "start-up waits for the user";
    // Answering late must still let start-up finish.
    ASSERT_TRUE(ReachMenu("ConsentFormAccept"));
}

TEST_F(Consent, OfflineAtStartFailsAtOnceWithoutATimer) {
    platform::Network::SetOffline(true);
    Launch({{"required", true}});
    ASSERT_TRUE(game.RunUntil([] {
        auto sdk = TorvexMediation::SDKManager::Instance;
        return sdk && sdk->gDPRConsentHandler && sdk->gDPRConsentHandler->GDPRInitialization != InitializationProcess::None;
    }, 5));
    // The wait above tests each pointer itself and ends once the state leaves None, so Handler()
    // can be used from here on.
    EXPECT_EQ(Handler().GDPRInitialization, InitializationProcess::Failed);
    EXPECT_EQ(game.TryObject("GDPRConsentDialogue"), nullptr);
}

// The cases fit this pattern: under ten characters, or without '1' in the first two places, the
// earlier value stays. Otherwise '1' in places three and four too gives '1', and a gap there gives
// '0'. So 11110010110 gives '1' despite its later zeros, while 11100010110 gives '0'.
TEST(ConsentClassification, PurposeStringsOfEveryLength) {
    struct Case {
        const char* purposes;
        char before, after;
    };
    for (auto c : {Case{"11111111111", 0, '1'}, Case{"1111111111", 0, '1'}, Case{"11110010110", 0, '1'},
                   Case{"11000010110", 0, '0'}, Case{"11100010110", 0, '0'}, Case{"01111111111", 0, 0},
                   Case{"01111111111", '1', '1'}, Case{"111111111", 0, 0}, Case{"", 0, 0},
                   Case{"1111111111111111", 0, '1'}, Case{"garbage", 0, 0}, Case{"11x1001011", 0, '0'}, Case{"1x11111111", 0, 0}}) {
        // The string 01111111111 runs with both 0 and '1' as the earlier value, which shows that
        // an undecided string keeps that value and does not reset it.
        EXPECT_EQ(GDPRConsentHandler::Classify(c.purposes, c.before), c.after) << "\"" << c.purposes << "\"";
    }
}

} // namespace
