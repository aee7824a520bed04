#include "app/runner.hpp"

#include <SDL.h>
#include <cmath>
#include <cstdio>
#include <fstream>

#include "app/auto_player.hpp"
#include "app/challenge_auto_player.hpp"
#include "app/connect_auto_player.hpp"
#include "app/drag_auto_player.hpp"
#include "app/quit_signals.hpp"
#include "app/replay.hpp"
#include "app/scene_dump.hpp"
#include "app/session.hpp"
#include "challenge/challange_catalogue.hpp"
#include "engine/core/file_text.hpp"
#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/time.hpp"
#include "engine/render/renderer.hpp"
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

int Run(const RunOptions& o) {
    std::vector<ReplayStep> steps;
    std::string replayName = o.replayFile;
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
        steps = std::get<std::vector<ReplayStep>>(parsed);
    }

    // Ours end the run cleanly; SDL's would only turn a signal into a window-close request.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    QuitSignals::Install();

    Session session;
    if (auto failure = session.Boot(o)) {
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
        session.LoadScene(o.sample ? game::kSampleSceneIndex : o.scene.value_or(o.autoplayDragLevels ? drag : 0));
    } catch (const engine::ContentError& e) {
        std::fprintf(stderr, "linkmoji: %s\n", e.what());
        return 1;
    }
    const bool headless = session.headless();

    int framesRun = 0;
    auto stepFrame = [&] {
        if (QuitSignals::Received()) engine::Application::Quit();
        session.Step();
        ++framesRun;
    };
    ReplayHost host{stepFrame, [] { return Session::kTickSeconds; }, Screenshot,
                    [](const std::string& f) { return WriteFile(f, DumpScene()); }};

    int exitCode = 0;
    if (!steps.empty()) {
        if (auto err = PlayReplay(steps, host, replayName)) {
            std::fprintf(stderr, "linkmoji: %s\n", err->c_str());
            exitCode = 3;
        }
    }

    if (o.autoplayLevels && exitCode == 0) {
        AutoPlayer player(*o.autoplayLevels, session.adViewer() != "none");
        // A level takes well under a minute of play; more means the player is stuck.
        const int cap = int(*o.autoplayLevels * 60.0f / kHeadlessFrameSeconds);
        int frames = 0;
        while (!player.done() && frames < cap && session.windowOpen() && !engine::Application::QuitRequested()) {
            player.Tick();
            stepFrame();
            ++frames;
            for (const std::string& line : player.TakeReport()) {
                std::printf("%s\n", line.c_str());
                std::fflush(stdout); // a watcher (the memory benchmark) reads each level as it ends
            }
        }
        for (int i = 0; i < 30; ++i) stepFrame(); // let the last press take effect
        std::printf("autoplay: %d of %d levels played in %.1f s of game time\n", player.levelsPlayed(), *o.autoplayLevels,
                    frames * double(kHeadlessFrameSeconds));
        std::printf("%s\n", player.VideoSummary().c_str());
        if (!player.done()) {
            std::fprintf(stderr, "linkmoji: autoplay got stuck; last action: %s\n", player.lastAction().c_str());
            exitCode = 5;
        }
    }

    if (o.autoplayChallenges && exitCode == 0) exitCode = RunChallengeAutoPlay(*o.autoplayChallenges, stepFrame, Session::kTickSeconds);

    if (o.autoplayDragLevels && exitCode == 0)
        exitCode = RunDragAutoplay(
            *o.autoplayDragLevels, stepFrame, [&] { return session.windowOpen() && !engine::Application::QuitRequested(); },
            Session::kTickSeconds);

    if (o.autoplayConnectLevels && exitCode == 0)
        exitCode = ConnectAutoPlayer::Run(
            *o.autoplayConnectLevels, stepFrame,
            [&] { return session.windowOpen() && !engine::Application::QuitRequested(); }, Session::kTickSeconds);

    const bool autoplay = o.autoplayLevels || o.autoplayChallenges || o.autoplayDragLevels || o.autoplayConnectLevels;
    int limit = -1;
    if (o.frames) limit = *o.frames;
    else if (o.seconds) limit = int(std::lround(*o.seconds / Session::kTickSeconds));
    else if (headless && steps.empty() && !autoplay) limit = int(std::lround(5.0 / kHeadlessFrameSeconds));
    if (headless || autoplay) {
        while (exitCode == 0 && (limit < 0 ? false : framesRun < limit) && !engine::Application::QuitRequested()) stepFrame();
    } else {
        while (exitCode == 0 && session.windowOpen() && !engine::Application::QuitRequested() && (limit < 0 || framesRun < limit))
            stepFrame();
    }

    if (!o.screenshotFile.empty() && !Screenshot(o.screenshotFile)) {
        std::fprintf(stderr, "linkmoji: cannot write the screenshot %s\n", o.screenshotFile.c_str());
        exitCode = exitCode ? exitCode : 4;
    }
    if (!o.dumpSceneFile.empty() && !WriteFile(o.dumpSceneFile, DumpScene())) {
        std::fprintf(stderr, "linkmoji: cannot write %s\n", o.dumpSceneFile.c_str());
        exitCode = exitCode ? exitCode : 4;
    }
    session.Shutdown();
    if (int signal = QuitSignals::Received()) {
        std::fprintf(stderr, "linkmoji: ended by signal %d; progress is saved\n", signal);
        exitCode = QuitSignals::ExitCode(signal);
    }
    Session::ReleaseDevices();
    return exitCode;
}

} // namespace app
