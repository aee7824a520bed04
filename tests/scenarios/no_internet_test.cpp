#include <gtest/gtest.h>

#include "drag_mode/ball.hpp"
#include "drag_mode/cutter.hpp"
#include "drag_mode/drag_game_manager.hpp"
#include "drag_mode/finish.hpp"
#include "engine/audio/audio.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/input.hpp"
#include "main_mode_fixture.hpp"
#include "mediation/ads_manager.hpp"
#include "mediation/custom_ads_script.hpp"
#include "mediation/firebase_manager.hpp"
#include "mediation/internet_checker.hpp"
#include "mediation/plugins_initializer_script.hpp"
#include "mediation/sdk_manager.hpp"
#include "platform/activity.hpp"
#include "platform/alert_dialog.hpp"
#include "platform/network.hpp"
#include "platform/remote_config.hpp"
#include "platform/services_settings.hpp"
#include "platform/test_ad_screen.hpp"
#include "platform/wifi_settings_screen.hpp"
#include "shell/scene_names.hpp"
#include "support/ads_test.hpp"

namespace {
namespace ads = testing_support::ads;
using engine::Time;
using nlohmann::json;
using platform::AlertDialog;
using platform::Network;
using platform::WifiSettingsScreen;

// The log line counted by AlertsShown. It counts alerts over the whole test, including those
// already closed, whereas ShowingCount sees only the ones up at this moment.
constexpr const char* kShownLine = "alert dialog: \"No Internet Connection\"";

/// A returning player in a main-mode level, start-up run to its end on the stand-in services,
/// with the watch checking every 5 s.
class NoInternet : public scenario::MainModeScene {
protected:
    // The base class tears down first, while the test's own settings are still in force. The
    // settings, the remote values and the network override are process-wide, so without the three
    // resets the next test would begin with this one's, possibly offline.
    void TearDown() override {
        MainModeScene::TearDown();
        platform::ServicesSettings::UseDefaultFile();
        platform::RemoteConfig::UseDefaultServerFile();
        Network::ClearOverride();
    }
    // Both arguments are copies, so filling them in leaves the caller's JSON alone. `mediation`
    // goes in as the "mediation" section and replaces one given in `more`, which is for the other
    // sections such as "phone". A caller's own internetCheckSeconds or "ads" is kept, while
    // maxSdkKey is overwritten. The ASSERT macros need a function that returns void.
    void Boot(json mediation = json::object(), json more = json::object()) {
        mediation["maxSdkKey"] = "test-key";
        if (!mediation.contains("internetCheckSeconds")) mediation["internetCheckSeconds"] = 5;
        more["mediation"] = mediation;
        // Back in the game after the alert the app comes back to the foreground, where an
        // app-open ad would show; these tests are about the alert, so none is ever loaded.
        if (!more.contains("ads")) more["ads"] = {{"admob", {{"appOpen", {{"result", "noFill"}}}}}};
        // Settings and server values go in before the level and start-up run, so that both work on
        // these values and not on the default files.
        platform::ServicesSettings::UseJson(more);
        platform::RemoteConfig::UseServerJson({{"AdTime", 1000}});
        StartLevel(7);
        ASSERT_TRUE(ads::Start(game, 40, false));
        ASSERT_FALSE(AlertUp()) << "online: no alert";
    }
    static bool AlertUp() { return AlertDialog::ShowingCount() > 0; }
    static int AlertsShown() { return engine::Log::Count(kShownLine); }
    /// Runs up to `seconds` and says whether the alert came up meanwhile.
    bool AlertWithin(float seconds) { return game.RunUntil([] { return AlertUp(); }, seconds); }
    // The key is only queued here; frames have to run before the game takes it and its effect can
    // be checked.
    void Back() {
        engine::Input::QueueKey(engine::KeyCode::Escape);
        game.Frames(2);
    }
    bool ExitDialogShown() { return game.IsActive("ExitDialog"); }
    /// The level's background music, as the silent sound backend hears it now.
    static float MusicGain() {
        auto* rec = engine::Audio::Recorder();
        // -1 means that there is no recorder or no loop to measure, which keeps it apart from 0, a
        // loop that plays silently.
        if (!rec) return -1;
        // The records are a history, so they are searched from the newest back: the first looping
        // one that is not a Stop is the latest loop started. Its gain is then asked for by voice,
        // since the record tells what happened at the start and not how loud the loop is now.
        for (auto it = rec->records().rbegin(); it != rec->records().rend(); ++it)
            if (it->loop && it->kind != engine::AudioRecord::Kind::Stop) return rec->CurrentGain(it->voice);
        return -1;
    }
};

// Follows one full round: alert, OK, Wi-Fi settings, back, and the alert again because the network
// is still off. The steps depend on each other, so the ones that later lines build on are ASSERTs.
TEST_F(NoInternet, OfflineTheAlertShowsOnceOkOpensWifiAndItReturnsFiveSecondsAfterComingBack) {
    Boot();
    Network::SetOffline(true);
    ASSERT_TRUE(AlertWithin(1)) << "the last check was long ago: the first one is at once";
    EXPECT_EQ(game.TextOf("AlertDialogTitle"), "No Internet Connection");
    EXPECT_EQ(game.TextOf("AlertDialogMessage"), "No Internet Connection, Please Connect To Internet To Proceed");
    EXPECT_EQ(game.TextOf("AlertDialogPositiveButton"), "OK");
    // 20 s is four intervals of 5 s. The log count would also catch an alert that closed and came
    // up again, which the ShowingCount check alone would miss.
    game.Seconds(20);
    EXPECT_EQ(AlertsShown(), 1) << "one alert while it is up, however many checks pass";
    EXPECT_EQ(AlertDialog::ShowingCount(), 1);

    game.Click("AlertDialogPositiveButton");
    game.Frames(1);
    EXPECT_FALSE(AlertUp());
    ASSERT_NE(WifiSettingsScreen::Find(), nullptr) << "OK opens the Wi-Fi settings";
    EXPECT_TRUE(game.IsActive("WifiSwitch"));
    EXPECT_FALSE(WifiSettingsScreen::Find()->wifiOn());
    // 30 s is six intervals, yet no alert comes: the wait between checks runs on game time, which
    // stands still behind the settings screen.
    game.Seconds(30);
    EXPECT_FALSE(AlertUp()) << "the game behind the settings screen stands still";

    Back();
    ASSERT_EQ(WifiSettingsScreen::Find(), nullptr) << "back closes the settings";
    EXPECT_FALSE(ExitDialogShown()) << "that back belonged to the settings screen";
    // The two waits bracket the interval: nothing for 4.8 s, then an alert within 0.5 s more, so
    // it comes between about 4.8 and 5.3 s after the return. Had the 30 s in the settings counted,
    // the alert would be up at once and this line would fail.
    EXPECT_FALSE(AlertWithin(4.8f)) << "not before the interval has passed in the game";
    EXPECT_TRUE(AlertWithin(0.5f)) << "5 s back in the game, still offline: the alert again";
    EXPECT_EQ(AlertsShown(), 2);
}

// Brings the network back in two ways, by the switch on the settings screen and by Toggle, and
// checks after each that the watch stays quiet.
TEST_F(NoInternet, OnlineAgainNoAlertAndOfflineLaterItShowsAtTheNextCheck) {
    Boot();
    Network::SetOffline(true);
    ASSERT_TRUE(AlertWithin(1));
    game.Click("AlertDialogPositiveButton");
    game.Frames(1);
    ASSERT_NE(WifiSettingsScreen::Find(), nullptr);
    game.Click("WifiSwitch");
    game.Frames(1);
    EXPECT_TRUE(Network::IsReachable()) << "Wi-Fi on in the settings screen connects the phone";
    EXPECT_TRUE(game.IsActive("WifiNetworks"));
    Back();
    // Twelve intervals of 5 s pass here, so the watch has had many chances to raise a false alert.
    EXPECT_FALSE(AlertWithin(60)) << "online: no alert";

    // The maintainers' key does the same as a lost connection.
    EXPECT_FALSE(Network::Toggle());
    EXPECT_TRUE(AlertWithin(1));
    // Toggle returns the state it leaves behind: false above, when it took the phone offline, and
    // true here, when it connects it again. The network is back before OK is clicked, so the next
    // check finds it reachable.
    ASSERT_TRUE(Network::Toggle());
    game.Click("AlertDialogPositiveButton");
    game.Frames(1);
    Back();
    EXPECT_FALSE(AlertWithin(30)) << "back online before the next check";
}

// 120 s covers 24 intervals at the 5 s that Boot fills in. The log count confirms that no alert
// was shown at any point, not just that none is up at the end.
TEST_F(NoInternet, WithTheDialogueSwitchedOffThereIsNeverAnAlert) {
    Boot({{"internetDialogue", false}});
    Network::SetOffline(true);
    EXPECT_FALSE(AlertWithin(120));
    EXPECT_EQ(AlertsShown(), 0);
}

// Two covers hold the game in turn, first the alert and then the Wi-Fi settings that OK opens. The
// pause must last across the change from one to the other and end only when the second has closed.
TEST_F(NoInternet, TheAlertCannotBeCancelledAndTheGameIsPausedBehindIt) {
    Boot();
    // Kept to compare with at the end: the music has to return to this very gain, not merely
    // become audible.
    const float musicBefore = MusicGain();
    ASSERT_GT(musicBefore, 0) << "the level's music plays";
    Network::SetOffline(true);
    ASSERT_TRUE(AlertWithin(1));
    game.Frames(1);

    // Read one frame after the alert came up, so that the pause is in force; from here to the end
    // of the 3 s wait the clock must not move at all.
    const float gameTime = Time::time;
    Back();
    game.ClickAt({540, 1800}); // a touch outside the card
    game.Click("PauseBtn");
    game.Seconds(3);
    EXPECT_TRUE(AlertUp()) << "neither back nor a touch outside closes it";
    EXPECT_FALSE(ExitDialogShown()) << "the game never saw the back key";
    EXPECT_FALSE(game.IsActive("PauseScreen")) << "the game's buttons take no touch under the alert";
    EXPECT_TRUE(engine::Application::isPaused);
    EXPECT_FLOAT_EQ(Time::time, gameTime) << "game time stands still";
    EXPECT_EQ(MusicGain(), 0.0f) << "and the game is silent";

    game.Click("AlertDialogPositiveButton");
    game.Frames(1);
    EXPECT_TRUE(engine::Application::isPaused) << "the Wi-Fi settings cover the game now";
    Back();
    EXPECT_FALSE(engine::Application::isPaused) << "the game resumes after OK, once the settings are gone";
    game.Seconds(1);
    EXPECT_GT(Time::time, gameTime);
    EXPECT_FLOAT_EQ(MusicGain(), musicBefore);
    // The same key now opens the exit dialog. That gives the earlier check its meaning: the dialog
    // stayed away because the alert took the key, not because the key does nothing in a level.
    Back();
    EXPECT_TRUE(ExitDialogShown()) << "the back key is the game's again";
}

// With dialogThrows the attempt to show the alert fails and writes one log line, so the lines
// count the attempts. The first second holds many frames but one line, which shows that a failed
// attempt waits out the interval too. The next 5 s bring the total to 6 s and reach the second
// attempt.
TEST_F(NoInternet, APhoneThatRefusesTheDialogLeavesTheGameRunningAndIsAskedAgainLater) {
    Boot(json::object(), {{"phone", {{"dialogThrows", true}}}});
    Network::SetOffline(true);
    game.Seconds(1);
    EXPECT_FALSE(AlertUp());
    EXPECT_FALSE(engine::Application::isPaused) << "no dialog, so nothing to hold the game";
    EXPECT_EQ(engine::Log::Count("Error In : Show Internet Dialogue : "), 1);
    game.Seconds(5);
    EXPECT_EQ(engine::Log::Count("Error In : Show Internet Dialogue : "), 2) << "the next check tries again";
}

// With settingsThrows OK closes the alert but no settings screen opens, so nothing covers the game
// and it must resume without a press of back. The last wait is the 5 s interval with half a second
// to spare.
TEST_F(NoInternet, APhoneWithoutTheWifiScreenStillLetsOkResumeTheGame) {
    Boot(json::object(), {{"phone", {{"settingsThrows", true}}}});
    Network::SetOffline(true);
    ASSERT_TRUE(AlertWithin(1));
    game.Click("AlertDialogPositiveButton");
    game.Frames(1);
    EXPECT_EQ(WifiSettingsScreen::Find(), nullptr);
    EXPECT_EQ(engine::Log::Count("Error In : OpenInternetSettings : "), 1);
    EXPECT_FALSE(engine::Application::isPaused);
    EXPECT_TRUE(AlertWithin(5.5f)) << "still offline";
}

/// A drag level on screen when the phone goes offline: a finger carving stops at the alert and
/// the balls stand still until the player is back in the game.
TEST_F(NoInternet, InTheDragModeTheCarvingFingerIsLiftedAndTheBallsWait) {
    Boot();
    // The level number is stored before the drag scene is loaded, so that the scene finds it when
    // it sets itself up.
    engine::PlayerPrefs::SetInt(game::DragGameManager::LevelString, 1);
    // Start-up ran in the main-mode level that Boot opened. The alert further down therefore also
    // shows that the watch goes on across a change of scene.
    game.LoadScene(2);
    game.Frames(2);
    // These pointers lead into the loaded level, so the test must not load another scene while it
    // still uses them.
    auto& level = *game::DragGameManager::instance->LevelObjectInUse;
    auto* cutter = engine::GameObject::FindAnywhere("Cutter")->GetComponent<game::Cutter>();
    auto* goal = level.GetComponentsInChildren<game::Finish>().front();
    auto* ball = level.GetComponentsInChildren<game::Ball>().front();

    // The press is followed by a move because the test needs a finger that is carving, not just
    // one that is down.
    game.PressAt({540, 700});
    game.MoveTo({560, 720});
    ASSERT_TRUE(cutter->isMoving);
    Network::SetOffline(true);
    ASSERT_TRUE(AlertWithin(1));
    game.Frames(1);
    EXPECT_FALSE(cutter->isMoving) << "the finger counts as lifted when the alert comes up";
    const engine::Vector3 cutterAt = cutter->transform().position();
    // The finger is still down and sweeps from x = 300 to 570 in ten steps (300 + 30 * 9 = 570).
    // The cutter would follow it if the alert let the touch through.
    for (int i = 0; i < 10; ++i) game.MoveTo({300.0f + 30 * float(i), 500});
    EXPECT_EQ(cutter->transform().position().x, cutterAt.x) << "no carving behind the alert";

    const engine::Vector3 g = goal->transform().position();
    // The ball is placed 0.2 above the goal and moves down at 1 per second, so with physics
    // running it would arrive in about 0.2 s. The 2 s wait below is ten times that, and an
    // unchanged count can only mean that the ball was held.
    ball->transform().SetPosition({g.x, g.y + 0.2f, 0});
    if (auto* rb = ball->GetComponent<engine::Rigidbody2D>()) rb->SetVelocity({0, -1});
    const int counted = goal->currentAmount;
    game.Seconds(2);
    EXPECT_EQ(goal->currentAmount, counted) << "a ball over the goal does not fall while the alert is up";
    // The finger is lifted where the sweep ended, so that the click on OK is a touch of its own
    // and not part of the drag.
    game.ReleaseAt({570, 500});
    game.Click("AlertDialogPositiveButton");
    game.Frames(1);
    Back();
    EXPECT_TRUE(game.RunUntil([&] { return goal->currentAmount > counted; }, 1)) << "back in the game it falls in";
}

/// From the splash of a first launch with the phone offline: the watch waits for start-up.
TEST(NoInternetAtLaunch, TheAlertComesOnlyOnceStartUpHasFinished) {
    // The phone is offline from the settings on, since the network must be missing before the
    // first frame. Boot is no use here because it expects an online start.
    platform::ServicesSettings::UseJson(
        {{"network", {{"offline", true}}}, {"mediation", {{"maxSdkKey", "test-key"}, {"internetCheckSeconds", 5}}}});
    platform::RemoteConfig::UseServerJson(json::object());
    game::GameplayManager::ShouldStartGameplay = false;
    {
        // The game lives in an inner block, so it is destroyed before the default settings are put
        // back below.
        testing_support::TestGame game;
        game.LoadScene(game::BuildIndex(game::SceneNames::Splash));
        // Looks the manager up anew on each call and tests the pointers first, because at the
        // splash neither object need exist yet.
        auto finished = [] {
            auto sdk = TorvexMediation::SDKManager::Instance;
            return sdk && sdk->pluginsInitializerScript &&
                   sdk->pluginsInitializerScript->AllSDKInitialized == TorvexMediation::InitializationProcess::Successfull;
        };
        bool alertBeforeStartUp = false;
        // The condition also serves as a probe that looks for an alert each time it is evaluated.
        // The flag stays set once raised, so an early alert is caught even if it is gone by the
        // time start-up finishes.
        ASSERT_TRUE(game.RunUntil([&] {
            alertBeforeStartUp |= AlertDialog::ShowingCount() > 0 && !finished();
            return finished();
        }, 40));
        EXPECT_FALSE(alertBeforeStartUp);
        // 6 s is one 5 s interval and a second to spare.
        EXPECT_TRUE(game.RunUntil([] { return AlertDialog::ShowingCount() > 0; }, 6));
    }
    platform::ServicesSettings::UseDefaultFile();
    platform::RemoteConfig::UseDefaultServerFile();
}


/// A returning player's launch with the phone offline: the networks fail every load as the real
/// ones do, so no app-open ad shows and no test banner is drawn, under the alert or anywhere.
TEST(AdsWithoutANetworkAtLaunch, NoAppOpenAdNoBannerAndRemoteConfigurationFails) {
    platform::ServicesSettings::UseJson(
        {{"network", {{"offline", true}}}, {"mediation", {{"maxSdkKey", "test-key"}, {"internetCheckSeconds", 30}}}});
    platform::RemoteConfig::UseServerJson({{"AdTime", 5}});
    game::GameplayManager::ShouldStartGameplay = false;
    {
        testing_support::TestGame game;
        // Stored before the splash loads, so that the launch meets a player who has already
        // accepted and goes on to the menu by itself.
        engine::PlayerPrefs::SetInt("_PrivacyPolicy", 1);
        TorvexMediation::CustomAdsScript::SetSeassionNumber(3);
        game.LoadScene(game::BuildIndex(game::SceneNames::Splash));
        bool appOpenShown = false, bannerDrawn = false, anyLoaded = false;
        // Run at each look at the game, since an ad might show for only a moment; the flags stay
        // set once raised. An app-open ad is closed last, after it has been noted, so that it can
        // neither slip by unseen nor block the launch.
        auto watch = [&] {
            auto* screen = platform::TestAdScreen::Find();
            if (screen) {
                appOpenShown |= screen->ShowingKind() == platform::TestAdKind::AppOpen;
                // The second argument selects the square banner when true and the plain one when
                // false.
                for (const char* network : {"AdMob", "AppLovin MAX"})
                    bannerDrawn |= screen->BannerVisible(network, false) || screen->BannerVisible(network, true);
            }
            if (auto sdk = TorvexMediation::SDKManager::Instance; sdk && sdk->adsManager) {
                const auto& m = *sdk->adsManager;
                // Checks the load states as well as the screen, because an ad could load without
                // ever being shown.
                for (auto status : {m.AppOpenCallBack, m.MaxBannerCallBack, m.AdmobBannerCallBack,
                                    m.MaxSquareBannerCallBack, m.AdmobSquareBannerCallBack, m.AdmobIntersitialCallBack,
                                    m.MaxIntersitialCallBack, m.MaxRewardedCallBack, m.AdmobRewardedCallBack})
                    anyLoaded |= status == TorvexMediation::AdCallBack::Loaded;
            }
            ads::CloseAppOpen(game);
        };
        ASSERT_TRUE(game.RunUntil([&] {
            watch();
            return engine::World::Get().activeSceneIndex() == game::BuildIndex(game::SceneNames::GameArea) &&
                   game.IsActive("MainMenuArea");
        }, 20));
        EXPECT_EQ(TorvexMediation::CustomAdsScript::Instance->firebaseManager->FirebaseInitialized,
                  TorvexMediation::InitializationProcess::Failed);
        // The server's JSON says 5, so 20 shows that the fetch did not get through and the game
        // fell back on its built-in value.
        EXPECT_DOUBLE_EQ(TorvexMediation::CustomAdsScript::GetRemoteValue("AdTime").DoubleValue(), 20.0);
        // The menu asks for its banner; the alert comes at the watch's first check.
        ASSERT_TRUE(game.RunUntil([&] {
            watch();
            return AlertDialog::ShowingCount() > 0;
        }, 40));
        // One more second with the alert up, then a last look, so that an ad drawn beneath the
        // alert is noticed too.
        game.Seconds(1);
        watch();
        EXPECT_FALSE(appOpenShown) << "an app-open ad is shown only when one loaded";
        EXPECT_FALSE(bannerDrawn) << "a banner view with nothing loaded draws no ad";
        EXPECT_FALSE(anyLoaded) << "offline, no ad of either network loads";
        EXPECT_TRUE(engine::Log::Contains("Fetch Failed"));
    }
    platform::ServicesSettings::UseDefaultFile();
    platform::RemoteConfig::UseDefaultServerFile();
    Network::ClearOverride();
}

} // namespace
