/*
 * Drives alerts, the pause state, the Wi-Fi screen and toasts through simulated touches and keys.
 * Input is queued and takes effect when a frame is stepped, so each helper runs frames after
 * queueing. The tests then read the static state of Activity, AlertDialog, Network and Toast. A
 * world reset clears dialogs and pauses, while the network override is lifted separately in the
 * teardown.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/game_object.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/input.hpp"
#include "mediation/sdk_manager.hpp"
#include "platform/activity.hpp"
#include "platform/alert_dialog.hpp"
#include "platform/network.hpp"
#include "platform/toast.hpp"
#include "platform/wifi_settings_screen.hpp"
#include "services_fixture.hpp"

namespace {
using platform::Activity;
using platform::AlertDialog;
using platform::Network;
using platform::WifiSettingsScreen;

/// The phone's own screens over an empty game.
class PhoneUi : public services_test::ServicesFixture {
protected:
    // The base setup comes first because it resets the world; the event system and the input queue
    // are then prepared for the new one.
    void SetUp() override {
        ServicesFixture::SetUp();
        engine::EventSystem::Install();
        engine::EventSystem::Reset();
        engine::Input::Reset();
    }
    void TearDown() override {
        Network::ClearOverride();
        ServicesFixture::TearDown();
    }
    // Aims at the object's own screen point, so a test names what it taps and does not depend on
    // the layout. The assertion leaves only this helper when the name is not found; the calling
    // test goes on.
    static void Tap(const char* name) {
        auto* go = engine::GameObject::FindAnywhere(name);
        ASSERT_NE(go, nullptr) << name;
        TapAt(*engine::EventSystem::ScreenPointOf(*go));
    }
    // Press and release are given a frame each, so the game sees them as two separate events.
    static void TapAt(engine::Vector2 at) {
        engine::Input::QueuePointerDown(at);
        Run(kFrame);
        engine::Input::QueuePointerUp(at);
        Run(kFrame);
    }
    static void BackKey() {
        engine::Input::QueueKey(engine::KeyCode::Escape);
        Run(kFrame);
    }
    // The button callback holds clicks by reference, so the caller's counter must stay alive for
    // as long as the button can be pressed. One frame is run after Show before the dialog is
    // handed back.
    static AlertDialog& MakeDialog(bool cancelable, int& clicks) {
        auto& d = AlertDialog::Builder()
                      .SetTitle("Title")
                      .SetMessage("Message")
                      .SetPositiveButton("OK", [&clicks](AlertDialog&, int which) {
                          EXPECT_EQ(which, AlertDialog::BUTTON_POSITIVE);
                          ++clicks;
                      })
                      .SetCancelable(cancelable)
                      .Create();
        d.Show();
        Run(kFrame);
        return d;
    }
};

TEST_F(PhoneUi, AnAlertClosesOnBackOrOutsideOnlyWhenCancellableAndAlwaysOnItsButton) {
    // The act is a plain function pointer, which works because the lambdas capture nothing and
    // call static helpers.
    struct Case {
        const char* what;
        bool cancelable;
        void (*act)();
        bool stays;
        int clicks;
    };
    // The point (540, 1800) lies outside the card. A tap on the card's message must leave even a
    // cancellable alert open, and only the OK button raises the click count, closing an alert that
    // back cannot close.
    const Case cases[] = {
        {"back, not cancellable", false, [] { BackKey(); }, true, 0},
        {"outside, not cancellable", false, [] { TapAt({540, 1800}); }, true, 0},
        {"on the card, not cancellable", false, [] { Tap("AlertDialogMessage"); }, true, 0},
        {"back, cancellable", true, [] { BackKey(); }, false, 0},
        {"outside, cancellable", true, [] { TapAt({540, 1800}); }, false, 0},
        {"on the card, cancellable", true, [] { Tap("AlertDialogMessage"); }, true, 0},
        {"OK, not cancellable", false, [] { Tap("AlertDialogPositiveButton"); }, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Some cases leave their dialog open, so each one starts from a new world; otherwise the
        // showing count of 1 would be wrong.
        engine::World::Reset();
        int clicks = 0;
        MakeDialog(c.cancelable, clicks);
        ASSERT_EQ(AlertDialog::ShowingCount(), 1);
        c.act();
        Run(0.2f);
        EXPECT_EQ(AlertDialog::ShowingCount(), c.stays ? 1 : 0);
        EXPECT_EQ(clicks, c.clicks);
    }
}

TEST_F(PhoneUi, CoversNestAndTheGameResumesWithTheLastOne) {
    EXPECT_FALSE(Activity::IsPaused());
    Activity::OnResume(); // a resume with nothing to resume changes nothing
    Activity::OnPause();
    Activity::OnPause();
    Activity::OnResume();
    // Two pauses and one resume leave a depth of 1, so the app is still paused.
    EXPECT_TRUE(Activity::IsPaused()) << "one cover is still up";
    const float t = engine::Time::time;
    Run(1);
    // Scaled time must stand still during the pause while unscaled time runs on.
    EXPECT_FLOAT_EQ(engine::Time::time, t);
    EXPECT_GT(engine::Time::unscaledTime, t);
    Activity::OnResume();
    EXPECT_FALSE(Activity::IsPaused());
    // The depth is already 0 here and must stay there. If it fell to -1, the next pause would only
    // bring it back to 0 and the app would run on under a cover.
    Activity::OnResume();
    Activity::OnPause();
    EXPECT_TRUE(Activity::IsPaused()) << "an extra resume never leaves a pause owed";
    engine::World::Reset();
    EXPECT_FALSE(Activity::IsPaused()) << "a new run of the app starts unpaused";
}

TEST_F(PhoneUi, TheWifiScreenShowsAndSetsTheNetworkAndBackLeavesIt) {
    Network::SetOffline(true);
    Activity::StartActivity(Activity::kWifiSettings);
    // Opening the screen again while it is up must not add a second pause, or one tap on its back
    // button could not resume the game.
    Activity::StartActivity(Activity::kWifiSettings);
    ASSERT_NE(WifiSettingsScreen::Find(), nullptr);
    EXPECT_EQ(Activity::PauseDepth(), 1) << "opened twice, one screen";
    Run(kFrame);
    // The list object exists even while hidden, so its active flag is what tells whether networks
    // are shown.
    EXPECT_FALSE(engine::GameObject::FindAnywhere("WifiNetworks")->activeSelf());
    Tap("WifiSwitch");
    EXPECT_TRUE(Network::IsReachable());
    EXPECT_TRUE(engine::GameObject::FindAnywhere("WifiNetworks")->activeSelf());
    Tap("WifiSwitch");
    EXPECT_FALSE(Network::IsReachable()) << "Wi-Fi off again";
    Tap("WifiSettingsBack");
    Run(kFrame);
    EXPECT_EQ(WifiSettingsScreen::Find(), nullptr);
    EXPECT_FALSE(Activity::IsPaused());
    EXPECT_THROW(Activity::StartActivity("android.settings.BLUETOOTH_SETTINGS"), std::runtime_error)
        << "the stand-in phone has no other screen";
}

TEST_F(PhoneUi, TheToastIsShortAndARefusedOneIsLoggedNotThrown) {
    TorvexMediation::SDKManager::ShowToast("No Video Available");
    // The toast is still up at 1.9 s and gone at 2.1 s, which brackets its duration of 2 s.
    Run(1.9f);
    EXPECT_EQ(platform::Toast::Current(), "No Video Available");
    Run(0.2f);
    EXPECT_EQ(platform::Toast::Current(), "") << "a short toast: 2 s";

    // Makes the toast itself fail; ShowToast has to catch that, log it once and leave no text
    // showing.
    Services({{"phone", {{"toastThrows", true}}}});
    EXPECT_NO_THROW(TorvexMediation::SDKManager::ShowToast("No Video Available"));
    EXPECT_EQ(engine::Log::Count("Error In : Toast : "), 1);
    EXPECT_EQ(platform::Toast::Current(), "");
}

} // namespace
