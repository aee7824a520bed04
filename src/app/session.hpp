#pragma once
#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "app/data_folder_lock.hpp"
#include "app/replay.hpp"
#include "app/run_options.hpp"
#include "engine/core/math.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "engine/ui/input.hpp"

namespace app {

/// Why a session could not boot: the message to print and the process exit code.
struct BootFailure {
    int exitCode = 0;
    std::string message;
};

/// One run of the game, shared by the program and the test harness so both boot alike: the
/// store, the services, the content, a window or the headless clock, the seed, input and the
/// scenes, from RunOptions. Every Step is one fixed game tick of kTickSeconds, headless and in
/// the window alike, so a run recorded in the window replays exactly headless.
class Session {
public:
    static constexpr float kTickSeconds = 1.0f / 60.0f;
    /// Ticks the window runs back to back to catch up before it draws again; a stall longer
    /// than this is dropped, not caught up.
    static constexpr int kMaxCatchUpTicks = 4;

    Session() = default;
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session();

    /// Sets everything up except the first scene; on failure nothing is left running.
    std::optional<BootFailure> Boot(const RunOptions& options);
    /// Loads a scene by build index at once (throws engine::ContentError on malformed content).
    void LoadScene(int buildIndex);
    /// One game tick. In the window it first waits for the tick's time, takes the window's
    /// input (one event a tick, as a replay line delivers it), and draws unless behind.
    void Step();
    /// One game tick without waiting or drawing: the window's input, the world, the recording.
    /// The browser's frame loop calls it for each tick due, then Draw once.
    void Tick();
    /// Draws the current frame to the window.
    void Draw();
    /// The stand-in phone's network as the platform reports it (the browser's online and
    /// offline events), recorded so a replay plays the same.
    void SetNetworkOffline(bool offline);
    /// Writes out the recording so far (the browser's page reads it while the game goes on).
    void SyncRecording() { m_recorder.Sync(); }
    /// Ends the world, input and recording, closes the store and lets go of the data folder; the
    /// fonts, renderer and sound stay (ReleaseDevices).
    void Shutdown();
    /// Closes the renderer, sound, fonts and SDL at the end of the program (or test program).
    static void ReleaseDevices();

    bool headless() const { return m_headless; }
    /// False once the window was closed (the player closed it where no exit dialog asks).
    bool windowOpen() const { return m_windowOpen; }
    int ticks() const { return m_ticks; }
    unsigned seed() const { return m_seed; }
    /// Who closes the test ads: "watch", "skip" or "none" (the player or test presses them).
    const std::string& adViewer() const { return m_adViewer; }

private:
    struct WindowInput {
        enum class Kind { Down, Move, Up, Key } kind;
        engine::Vector2 position;
        engine::KeyCode key = engine::KeyCode::None;
    };
    void PumpWindowEvents();
    void DeliverOneInput();
    void Queue(WindowInput::Kind kind, engine::Vector2 position);

    bool m_booted = false;
    bool m_headless = true;
    bool m_windowOpen = true;
    int m_ticks = 0;
    unsigned m_seed = 1;
    std::string m_adViewer = "none";
    DataFolderLock m_lock;
    ReplayRecorder m_recorder;
    std::deque<WindowInput> m_pending;
    std::optional<std::int64_t> m_finger; ///< the finger that plays, while it is down
    std::chrono::steady_clock::time_point m_due{};
    int m_undrawn = 0;
    // The launch's writes up to its first frame, committed (one disk sync) once that frame is out.
    std::optional<engine::PlayerPrefs::Together> m_launchWrites;
};

} // namespace app
