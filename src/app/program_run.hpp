#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/frame_steps.hpp"
#include "app/replay.hpp"
#include "app/run_options.hpp"
#include "app/session.hpp"

namespace app {

/// One run of the program from its options: boots the session, plays the replay and the
/// auto-players asked for, then the window (or the frames asked for), and writes the
/// screenshot and scene dump at the end. The main loop (desktop or browser) asks it for one
/// tick at a time, so the browser can spread the same run over its animation frames.
class ProgramRun {
public:
    explicit ProgramRun(RunOptions options) : m_options(std::move(options)) {}
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    /// Reads the replay, boots and loads the first scene; an exit code when the run cannot start.
    std::optional<int> Start();
    /// Prepares the next game tick (a replay line's input, an auto-player's move): true when a
    /// tick is to be stepped now, false once the run is over.
    bool NextTick();
    /// Steps the prepared tick (waiting for its time in a desktop window).
    void StepTick();
    /// Steps the prepared tick at once and draws nothing (the browser's loop draws once per
    /// animation frame).
    void Tick();
    /// Screenshot and scene dump asked for, shutdown; returns the process exit code.
    int Finish();

    Session& session() { return m_session; }
    const RunOptions& options() const { return m_options; }
    /// True while a replay is still playing (the browser's replayDone waits for it).
    bool replaying() const { return m_replaying; }

private:
    FrameSteps Script();
    /// One more frame run; after the first, --trace-startup's line.
    void CountFrame();
    /// Runs one frame; content that turns out broken there ends the run (exit code 1) with
    /// its message. False when it did.
    bool Guarded(const std::function<void()>& frame);

    RunOptions m_options;
    std::vector<ReplayStep> m_steps;
    Session m_session;
    FrameSteps m_script;
    int m_framesRun = 0;
    int m_exitCode = 0;
    bool m_replaying = false;
    bool m_brokenContent = false;
};

} // namespace app
