#pragma once
#include <functional>
#include <string_view>

#include "engine/core/event.hpp"

namespace platform {

/// The phone's current activity (stand-in): the game's own screen. The phone pauses it while a
/// system dialog or another app's screen covers it and resumes it when that goes; covers nest, so
/// the game comes back only when the last one has gone. While it is paused the game's scaled
/// time stands still and its sound is silent (engine::Application::isPaused). Its pause and
/// resume are the app's background and foreground signal (a browser tab hidden and shown again
/// is the same signal).
class Activity {
public:
    /// Raised with true when the app goes to the background (the first cover comes), with false
    /// when it is back in the foreground (the last cover went). Lives as long as the app.
    static engine::Event<bool>& OnApplicationPause();
    /// The intent action of the phone's Wi-Fi settings screen.
    static constexpr std::string_view kWifiSettings = "android.settings.WIFI_SETTINGS";

    /// Runs `work` on the phone's UI thread. The stand-in phone draws its UI in the game's frame
    /// loop, so that thread is the main thread and `work` runs at once.
    static void RunOnUiThread(const std::function<void()>& work);
    static void OnPause();
    /// A resume without a pause before it changes nothing.
    static void OnResume();
    static bool IsPaused();
    /// Covers not yet gone (pauses minus resumes).
    static int PauseDepth();
    /// Opens the screen that handles the intent `action`. Throws std::runtime_error, as the
    /// phone's activity-not-found error does, for an action it has no screen for or while the
    /// "phone" settings say "settingsThrows".
    static void StartActivity(std::string_view action);
};

} // namespace platform
