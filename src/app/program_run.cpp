#include "app/program_run.hpp"

#include <SDL.h>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "app/auto_player.hpp"
#include "app/challenge_auto_player.hpp"
#include "app/connect_auto_player.hpp"
#include "app/drag_auto_player.hpp"
#include "app/quit_signals.hpp"
#include "app/runner.hpp"
#include "app/scene_dump.hpp"
#include "challenge/challange_catalogue.hpp"
#include "engine/core/file_text.hpp"
#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/time.hpp"
#include "engine/render/renderer.hpp"
#include "mediation/start_up_timeline.hpp"
#include "scenes/scenes.hpp"
#include "shell/scene_names.hpp"

namespace app {
namespace {
// An hour of a recording in the window is a few megabytes; its parsed steps take many times the bytes.
constexpr std::uintmax_t kMaxReplayBytes = 16 * engine::FileText::kMegabyte;

bool WriteFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    // A full disk shows only when the buffer is written out.
    out.close();
    return !out.fail();
}

bool Screenshot(const std::string& path) {
    if (!engine::Renderer::isOpen() && !engine::Renderer::OpenOffscreen()) return false;
    engine::Renderer::Render();
    bool ok = engine::Renderer::SavePng(path);
    if (ok) engine::Log::Info("screenshot written: " + path);
    return ok;
}

} // namespace

std::optional<int> ProgramRun::Start() {
    const RunOptions& o = m_options;
    if (!o.replayFile.empty()) {
        std::error_code ec;
        const engine::FileText::Result file = engine::FileText::Read(o.replayFile, kMaxReplayBytes);
        if (file.status == engine::FileText::Status::TooLarge) {
            std::fprintf(stderr, "linkmoji: %s\n",
                         engine::FileText::TooLargeMessage("the replay", o.replayFile, file.size, kMaxReplayBytes).c_str());
            return 2;
        }
        // A folder opens as a stream on Linux and reads as nothing: a replay that plays nothing.
        if (file.status != engine::FileText::Status::Read) {
            std::fprintf(stderr, "linkmoji: cannot read the replay %s: %s\n", o.replayFile.c_str(),
                         std::filesystem::is_directory(o.replayFile, ec) ? "it is a folder" : "not a readable file");
            return 2;
        }
        auto parsed = ParseReplay(file.text, o.replayFile);
        if (auto* err = std::get_if<std::string>(&parsed)) {
            std::fprintf(stderr, "linkmoji: %s\n", err->c_str());
            return 2;
        }
        m_steps = std::get<std::vector<ReplayStep>>(parsed);
    }

    // Ours end the run cleanly; SDL's would only turn a signal into a window-close request.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    QuitSignals::Install();

    if (auto failure = m_session.Boot(o)) {
        std::fprintf(stderr, "linkmoji: %s\n", failure->message.c_str());
        return failure->exitCode;
    }
    try {
        // More challenges than the catalogue holds would end as a player stuck after the last one.
        if (o.autoplayChallenges) {
            const int count = int(game::ChallangeCatalogue::Load().size());
            if (*o.autoplayChallenges > count) {
                std::fprintf(stderr, "linkmoji: --autoplay-challenge %d: the catalogue has %d challenges\n",
                             *o.autoplayChallenges, count);
                return 2;
            }
        }
        const int drag = game::BuildIndex(game::SceneNames::DragGameArea);
        m_session.LoadScene(o.sample ? game::kSampleSceneIndex : o.scene.value_or(o.autoplayDragLevels ? drag : 0));
    } catch (const engine::ContentError& e) {
        std::fprintf(stderr, "linkmoji: %s\n", e.what());
        return 1;
    }
    m_script = Script();
    return std::nullopt;
}

bool ProgramRun::NextTick() { return !m_brokenContent && m_script.Next(); }

void ProgramRun::StepTick() {
    if (QuitSignals::Received()) engine::Application::Quit();
    if (Guarded([this] { m_session.Step(); })) CountFrame();
}

void ProgramRun::Tick() {
    if (Guarded([this] { m_session.Tick(); })) CountFrame();
}

bool ProgramRun::Guarded(const std::function<void()>& frame) {
    try {
        frame();
        return true;
    } catch (const engine::ContentError& e) {
        // Content read after the first frame (the catalogues, behind the splash) still stops
        // start-up with its one message, as it does when read before.
        std::fprintf(stderr, "linkmoji: %s\n", e.what());
        m_brokenContent = true;
        m_exitCode = 1;
        engine::Application::Quit();
        return false;
    }
}

void ProgramRun::CountFrame() {
    ++m_framesRun;
    if (m_framesRun == 1 && m_options.traceStartup) {
        // A watcher (the start-up benchmark) times the process up to this line.
        std::printf("trace-startup: first frame\n");
        std::fflush(stdout);
    }
}

FrameSteps ProgramRun::Script() {
    const RunOptions& o = m_options;
    const bool headless = m_session.headless();
    // The auto-players below that take a frame function step their frames themselves.
    auto stepFrame = [this] { StepTick(); };

    if (!m_steps.empty()) {
        m_replaying = true;
        ReplayHost host{stepFrame, [] { return Session::kTickSeconds; }, Screenshot,
                        [](const std::string& f) { return WriteFile(f, DumpScene()); }};
        FrameSteps replay = ReplayFrames(m_steps, host, o.replayFile);
        while (replay.Next()) co_yield FrameSteps::kFrame;
        m_replaying = false;
        if (auto err = replay.result()) {
            std::fprintf(stderr, "linkmoji: %s\n", err->c_str());
            m_exitCode = 3;
        }
    }

    if (o.autoplayLevels && m_exitCode == 0) {
        AutoPlayer player(*o.autoplayLevels, m_session.adViewer() != "none");
        // A level takes well under a minute of play; more means the player is stuck.
        const int cap = int(*o.autoplayLevels * 60.0f / kHeadlessFrameSeconds);
        int frames = 0;
        while (!player.done() && frames < cap && m_session.windowOpen() && !engine::Application::QuitRequested()) {
            player.Tick();
            co_yield FrameSteps::kFrame;
            ++frames;
            for (const std::string& line : player.TakeReport()) {
                std::printf("%s\n", line.c_str());
                std::fflush(stdout); // a watcher (the memory benchmark) reads each level as it ends
            }
        }
        for (int i = 0; i < 30; ++i) co_yield FrameSteps::kFrame; // let the last press take effect
        std::printf("autoplay: %d of %d levels played in %.1f s of game time\n", player.levelsPlayed(), *o.autoplayLevels,
                    frames * double(kHeadlessFrameSeconds));
        std::printf("%s\n", player.VideoSummary().c_str());
        if (!player.done()) {
            std::fprintf(stderr, "linkmoji: autoplay got stuck; last action: %s\n", player.lastAction().c_str());
            m_exitCode = 5;
        }
    }

    if (o.autoplayChallenges && m_exitCode == 0)
        m_exitCode = RunChallengeAutoPlay(*o.autoplayChallenges, stepFrame, Session::kTickSeconds);

    if (o.autoplayDragLevels && m_exitCode == 0)
        m_exitCode = RunDragAutoplay(
            *o.autoplayDragLevels, stepFrame,
            [&] { return m_session.windowOpen() && !engine::Application::QuitRequested(); }, Session::kTickSeconds);

    if (o.autoplayConnectLevels && m_exitCode == 0)
        m_exitCode = ConnectAutoPlayer::Run(
            *o.autoplayConnectLevels, stepFrame,
            [&] { return m_session.windowOpen() && !engine::Application::QuitRequested(); }, Session::kTickSeconds);

    const bool autoplay = o.autoplayLevels || o.autoplayChallenges || o.autoplayDragLevels || o.autoplayConnectLevels;
    int limit = -1;
    if (o.frames) limit = *o.frames;
    else if (o.seconds) limit = int(std::lround(*o.seconds / Session::kTickSeconds));
    else if (headless && m_steps.empty() && !autoplay) limit = int(std::lround(5.0 / kHeadlessFrameSeconds));
    if (headless || autoplay) {
        while (m_exitCode == 0 && (limit < 0 ? false : m_framesRun < limit) && !engine::Application::QuitRequested())
            co_yield FrameSteps::kFrame;
    } else {
        while (m_exitCode == 0 && m_session.windowOpen() && !engine::Application::QuitRequested() &&
               (limit < 0 || m_framesRun < limit))
            co_yield FrameSteps::kFrame;
    }
    co_return std::nullopt;
}

int ProgramRun::Finish() {
    const RunOptions& o = m_options;
    // An auto-player that ran on after broken content must not turn its stop into a success.
    int exitCode = m_brokenContent ? 1 : m_exitCode;
    if (!o.screenshotFile.empty() && !Screenshot(o.screenshotFile)) {
        std::fprintf(stderr, "linkmoji: cannot write the screenshot %s\n", o.screenshotFile.c_str());
        exitCode = exitCode ? exitCode : 4;
    }
    if (!o.dumpSceneFile.empty() && !WriteFile(o.dumpSceneFile, DumpScene())) {
        std::fprintf(stderr, "linkmoji: cannot write %s\n", o.dumpSceneFile.c_str());
        exitCode = exitCode ? exitCode : 4;
    }
    if (o.traceStartup) std::fputs(TorvexMediation::StartUpTimeline::Summary().c_str(), stdout);
    m_session.Shutdown();
    if (int signal = QuitSignals::Received()) {
        std::fprintf(stderr, "linkmoji: ended by signal %d; progress is saved\n", signal);
        exitCode = QuitSignals::ExitCode(signal);
    }
    Session::ReleaseDevices();
    return exitCode;
}

} // namespace app
