#include "app/runner.hpp"

#include "platform/test_ad_screen.hpp"

#include <SDL.h>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

#include "app/auto_player.hpp"
#include "app/challenge_auto_player.hpp"
#include "app/content_folder.hpp"
#include "app/data_folder_lock.hpp"
#include "app/quit_signals.hpp"
#include "app/drag_auto_player.hpp"
#include "app/replay.hpp"
#include "app/scene_dump.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/time.hpp"
#include "engine/core/world.hpp"
#include "engine/prefs/data_folder.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "engine/render/fonts.hpp"
#include "engine/render/renderer.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/input.hpp"
#include "platform/services_setup.hpp"
#include "platform/test_ad_screen.hpp"
#include "scenes/scenes.hpp"
#include "shell/exit_menu_handler.hpp"
#include "shell/scene_names.hpp"

namespace app {
namespace {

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

// Feeds window input to the engine (and the recorder). Returns false when the window closes.
bool PumpWindowEvents(ReplayRecorder& rec) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            // Closing the window asks like the back key does while a scene offers the exit dialog.
            if (!game::ExitMenuHandler::Current()) return false;
            engine::Input::QueueKey(engine::KeyCode::Escape);
            rec.Key("escape");
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            {
                engine::Vector2 p = engine::Renderer::WindowToLogical(float(e.button.x), float(e.button.y));
                if (e.type == SDL_MOUSEBUTTONDOWN) { engine::Input::QueuePointerDown(p); rec.Pointer("down", p); }
                else { engine::Input::QueuePointerUp(p); rec.Pointer("up", p); }
            }
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            {
                engine::Vector2 p = engine::Renderer::WindowToLogical(float(e.motion.x), float(e.motion.y));
                engine::Input::QueuePointerMove(p);
                if (e.motion.state & SDL_BUTTON_LMASK) rec.Pointer("move", p);
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            engine::Vector2 p = engine::Renderer::TouchToLogical(e.tfinger.x, e.tfinger.y);
            if (e.type == SDL_FINGERDOWN) { engine::Input::QueuePointerDown(p); rec.Pointer("down", p); }
            else if (e.type == SDL_FINGERUP) { engine::Input::QueuePointerUp(p); rec.Pointer("up", p); }
            else { engine::Input::QueuePointerMove(p); rec.Pointer("move", p); }
            break;
        }
        case SDL_KEYDOWN:
            if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) {
                engine::Input::QueueKey(engine::KeyCode::Escape);
                rec.Key("escape");
            } else if (e.key.keysym.sym == SDLK_SPACE) {
                engine::Input::QueueKey(engine::KeyCode::Space);
                rec.Key("space");
            }
            break;
        default: break;
        }
    }
    return true;
}

} // namespace

int Run(const RunOptions& o) {
    engine::World::Reset(); // one run of the program starts from an empty world
    if (!o.contentDir.empty()) engine::Resources::SetContentRoot(o.contentDir);
    else if (auto installed = InstalledContentFolder()) engine::Resources::SetContentRoot(*installed);
    engine::Log::Info("content from " + engine::Resources::ContentRoot().string());
    // Ours end the run cleanly; SDL's would only turn a signal into a window-close request.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    QuitSignals::Install();

    std::filesystem::path dataDir = o.dataDir.empty() ? engine::DataFolder::Default() : std::filesystem::path(o.dataDir);
    DataFolderLock lock;
    // A folder that cannot be made is reported by the store just below.
    if (!engine::DataFolder::EnsureWritable(dataDir)) {
        if (auto error = lock.Acquire(dataDir)) {
            std::fprintf(stderr, "linkmoji: %s\n", error->c_str());
            return 1;
        }
    }
    if (auto r = engine::PlayerPrefs::UseFile(dataDir); !r) {
        std::fprintf(stderr, "linkmoji: %s\n", r.error.c_str());
        return 1;
    }

    if (auto error = platform::ConfigureServices(o.servicesFile, o.remoteConfigFile)) {
        std::fprintf(stderr, "linkmoji: %s\n", error->c_str());
        return 2;
    }

    bool headless = o.headless;
    if (!headless) {
        if (!engine::Renderer::OpenWindow("Linkmoji", 540, 960)) {
            std::fprintf(stderr, "linkmoji: no display available; running headless\n");
            headless = true;
        }
    }
    engine::Application::isHeadless = headless;
    if (headless) engine::Audio::UseNull();
    else engine::Audio::UseDevice();
    engine::Random::InitState(o.seed ? *o.seed
                                     : headless ? 1u
                                                : unsigned(std::chrono::steady_clock::now().time_since_epoch().count()));

    std::vector<ReplayStep> steps;
    std::string replayName = o.replayFile;
    if (!o.replayFile.empty()) {
        std::error_code ec;
        std::ifstream in(o.replayFile, std::ios::binary);
        // A folder opens as a stream on Linux and reads as nothing: a replay that plays nothing.
        if (!in || !std::filesystem::is_regular_file(o.replayFile, ec)) {
            std::fprintf(stderr, "linkmoji: cannot read the replay %s: %s\n", o.replayFile.c_str(),
                         in && std::filesystem::is_directory(o.replayFile, ec) ? "it is a folder" : "not a readable file");
            return 2;
        }
        std::stringstream ss;
        ss << in.rdbuf();
        if (in.bad()) {
            std::fprintf(stderr, "linkmoji: cannot read the replay %s\n", o.replayFile.c_str());
            return 2;
        }
        auto parsed = ParseReplay(ss.str(), o.replayFile);
        if (auto* err = std::get_if<std::string>(&parsed)) {
            std::fprintf(stderr, "linkmoji: %s\n", err->c_str());
            return 2;
        }
        steps = std::get<std::vector<ReplayStep>>(parsed);
    }

    ReplayRecorder recorder;
    if (!o.recordFile.empty() && !recorder.Open(o.recordFile)) {
        std::fprintf(stderr, "linkmoji: cannot write the recording %s\n", o.recordFile.c_str());
        return 2;
    }

    const std::string viewer = !o.ads.empty() ? o.ads : o.autoplayLevels ? "skip" : "none";
    platform::TestAdScreen::viewer = viewer == "watch"  ? platform::TestAdViewer::Watch
                                     : viewer == "skip" ? platform::TestAdViewer::Skip
                                                        : platform::TestAdViewer::None;

    engine::EventSystem::Install();
    try {
        game::RegisterScenes();
        const int drag = game::BuildIndex(game::SceneNames::DragGameArea);
        engine::World::Get().LoadSceneImmediate(o.sample ? game::kSampleSceneIndex
                                                         : o.scene.value_or(o.autoplayDragLevels ? drag : 0));
    } catch (const engine::ContentError& e) {
        std::fprintf(stderr, "linkmoji: %s\n", e.what());
        return 1;
    }

    bool windowOpen = true;
    int framesRun = 0;
    auto last = std::chrono::steady_clock::now();
    auto stepFrame = [&] {
        if (QuitSignals::Received()) engine::Application::Quit();
        if (headless) {
            engine::World::Get().Step(kHeadlessFrameSeconds);
        } else {
            windowOpen = PumpWindowEvents(recorder) && windowOpen;
            auto now = std::chrono::steady_clock::now();
            float dt = std::chrono::duration<float>(now - last).count();
            last = now;
            engine::World::Get().Step(std::min(dt, 0.1f));
            engine::Renderer::Render();
            engine::Renderer::Present();
            recorder.Frame();
            if (int fps = engine::Application::targetFrameRate; fps > 0) {
                auto budget = std::chrono::duration<float>(1.0f / float(fps));
                auto spent = std::chrono::steady_clock::now() - now;
                if (spent < budget) std::this_thread::sleep_for(budget - spent);
            }
        }
        ++framesRun;
    };
    ReplayHost host{stepFrame, [&] { return headless ? kHeadlessFrameSeconds : 1.0f / 60.0f; }, Screenshot,
                    [](const std::string& f) { return WriteFile(f, DumpScene()); }};

    int exitCode = 0;
    if (!steps.empty()) {
        if (auto err = PlayReplay(steps, host, replayName)) {
            std::fprintf(stderr, "linkmoji: %s\n", err->c_str());
            exitCode = 3;
        }
    }

    if (o.autoplayLevels && exitCode == 0) {
        AutoPlayer player(*o.autoplayLevels, viewer != "none");
        // A level takes well under a minute of play; more means the player is stuck.
        const int cap = int(*o.autoplayLevels * 60.0f / kHeadlessFrameSeconds);
        int frames = 0;
        size_t printed = 0;
        while (!player.done() && frames < cap && windowOpen && !engine::Application::QuitRequested()) {
            player.Tick();
            stepFrame();
            ++frames;
            for (; printed < player.report().size(); ++printed) std::printf("%s\n", player.report()[printed].c_str());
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

    if (o.autoplayChallenges && exitCode == 0) exitCode = RunChallengeAutoPlay(*o.autoplayChallenges, stepFrame, kHeadlessFrameSeconds);

    if (o.autoplayDragLevels && exitCode == 0)
        exitCode = RunDragAutoplay(
            *o.autoplayDragLevels, stepFrame, [&] { return windowOpen && !engine::Application::QuitRequested(); },
            headless ? kHeadlessFrameSeconds : 1.0f / 60.0f);

    const bool autoplay = o.autoplayLevels || o.autoplayChallenges || o.autoplayDragLevels;
    int limit = -1;
    if (o.frames) limit = *o.frames;
    else if (o.seconds) limit = int(std::lround(*o.seconds / (headless ? kHeadlessFrameSeconds : 1.0f / 60.0f)));
    else if (headless && steps.empty() && !autoplay) limit = int(std::lround(5.0 / kHeadlessFrameSeconds));
    if (headless || autoplay) {
        while (exitCode == 0 && (limit < 0 ? false : framesRun < limit) && !engine::Application::QuitRequested()) stepFrame();
    } else {
        while (exitCode == 0 && windowOpen && !engine::Application::QuitRequested() && (limit < 0 || framesRun < limit))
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
    recorder.Close();
    if (int signal = QuitSignals::Received()) {
        std::fprintf(stderr, "linkmoji: ended by signal %d; progress is saved\n", signal);
        exitCode = QuitSignals::ExitCode(signal);
    }
    engine::World::Reset();
    engine::Renderer::Close();
    engine::Audio::Shutdown();
    engine::Fonts::Shutdown();
    engine::PlayerPrefs::UseMemory();
    SDL_Quit();
    return exitCode;
}

} // namespace app
