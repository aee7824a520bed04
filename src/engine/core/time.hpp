#pragma once
#include <functional>
#include <string>

namespace engine {

/// Frame time of the running loop. In a window the clock is real; headless it is virtual:
/// every frame advances by a fixed step, so a run is exactly repeatable.
class Time {
public:
    static float deltaTime;           ///< scaled seconds of the current frame
    static float unscaledDeltaTime;   ///< real (or virtual) seconds of the current frame
    static float time;                ///< scaled seconds since start
    static float unscaledTime;        ///< seconds since start, ignoring timeScale
    static double realtimeSinceStartup; ///< seconds since start, ignoring timeScale
    static float timeScale;           ///< 0 pauses scaled time
    static float fixedDeltaTime;      ///< physics step, seconds (0.02)
    static int frameCount;            ///< frames begun since start

    /// Advances the clock by one frame of `unscaledSeconds`.
    static void Advance(float unscaledSeconds);
    static void Reset();
};

/// Application-wide facts and requests.
class Application {
public:
    static int targetFrameRate;  ///< frames per second asked for; <= 0 means the platform default
    static bool isHeadless;
    /// The phone paused the app (a system dialog or another screen covers it): scaled time stands
    /// still whatever timeScale says, and sound is silent. Unscaled time goes on.
    static bool isPaused;
    /// Ends the frame loop after the current frame.
    static void Quit();
    static bool QuitRequested();
    static void ResetQuit();
    /// Opens an http or https link in the browser, started without a shell; other schemes are refused.
    static bool OpenURL(const char* url);
    /// Links asked to open (kept for tests and headless runs).
    static int openedUrlCount;
    static const char* lastOpenedUrl();
    /// What the run has recorded of the player's input so far (a replay script), for a bug
    /// report; empty when nothing is recorded. The program sets the source.
    static std::string Recording();
    static void SetRecordingSource(std::function<std::string()> source);
};

} // namespace engine
