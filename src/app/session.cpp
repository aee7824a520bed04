#include "app/session.hpp"

#include <SDL.h>
#include <thread>

#include "app/content_folder.hpp"
#include "app/hit_areas.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/log.hpp"
#include "engine/core/motion_preference.hpp"
#include "engine/core/random.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/time.hpp"
#include "engine/core/world.hpp"
#include "engine/prefs/data_folder.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "engine/render/fonts.hpp"
#include "engine/render/renderer.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/focus_navigator.hpp"
#include "platform/network.hpp"
#include "platform/services_setup.hpp"
#include "platform/test_ad_screen.hpp"
#include "scenes/scenes.hpp"
#include "shell/exit_menu_handler.hpp"

namespace app {
namespace {
constexpr std::chrono::duration<double> kTick{Session::kTickSeconds};
// What the program keeps of its log and of the silent sound backend's record, which only tests read.
constexpr std::size_t kKeptLogLines = 1000;

// The game's key for a key of the keyboard, None for one the game does not read. A held arrow or
// Backspace repeats as on any keyboard; a held Return, Space or Tab presses once, so holding Enter
// on a button does not press it again and again.
engine::KeyCode GameKey(const SDL_KeyboardEvent& k) {
    using engine::KeyCode;
    switch (k.keysym.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return KeyCode::Escape;
    case SDLK_UP: return KeyCode::Up;
    case SDLK_DOWN: return KeyCode::Down;
    case SDLK_LEFT: return KeyCode::Left;
    case SDLK_RIGHT: return KeyCode::Right;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    default: break;
    }
    if (k.repeat) return KeyCode::None;
    switch (k.keysym.sym) {
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_TAB: return (k.keysym.mod & KMOD_SHIFT) ? KeyCode::BackTab : KeyCode::Tab;
    default: return KeyCode::None;
    }
}
} // namespace

Session::~Session() {
    if (m_booted) Shutdown();
}

std::optional<BootFailure> Session::Boot(const RunOptions& o) {
    engine::World::Reset(); // a session starts from an empty world
    // The program reads back none of its log; a few lines are enough for a message.
    if (!o.embedding.memoryStore) engine::Log::SetKeptLines(kKeptLogLines);
    engine::Input::Reset();
    engine::EventSystem::Reset();
    engine::Application::ResetQuit();
    // A new run of the app: the phone's network is as the settings say until someone switches it.
    platform::Network::ClearOverride();
    if (!o.contentDir.empty()) engine::Resources::SetContentRoot(o.contentDir);
    else if (auto installed = InstalledContentFolder()) engine::Resources::SetContentRoot(*installed);
    engine::Log::Info("content from " + engine::Resources::ContentRoot().string());

    if (o.embedding.memoryStore) {
        engine::PlayerPrefs::UseMemory();
    } else {
        std::filesystem::path dataDir = o.dataDir.empty() ? engine::DataFolder::Default() : std::filesystem::path(o.dataDir);
        // A folder that cannot be made is reported by the store just below.
        if (!engine::DataFolder::EnsureWritable(dataDir))
            if (auto error = m_lock.Acquire(dataDir)) return BootFailure{1, *error};
        if (auto r = engine::PlayerPrefs::UseFile(dataDir); !r) return BootFailure{1, r.error};
    }

    if (!o.embedding.keepServices)
        if (auto error = platform::ConfigureServices(o.servicesFile, o.remoteConfigFile)) return BootFailure{2, *error};

    m_headless = o.headless;
    if (!m_headless && !engine::Renderer::OpenWindow("Linkmoji", 540, 960, o.embedding.acceptInvisibleWindow)) {
        std::fprintf(stderr, "linkmoji: no display available; running headless\n");
        m_headless = true;
    }
    engine::Application::isHeadless = m_headless;
    // A window asks the desktop whether it wants less motion; a headless run repeats exactly
    // whatever the desktop says.
    if (m_headless) engine::MotionPreference::Forget();
    else engine::MotionPreference::StartReading();
    if (m_headless && o.embedding.memoryStore) engine::Audio::UseNull();
    else if (m_headless) engine::Audio::UseNull().SetKeptRecords(kKeptLogLines);
    else engine::Audio::UseDevice();
    // The window picks a new game each run unless asked; headless runs repeat exactly.
    m_seed = o.seed ? *o.seed
             : m_headless ? 1u
                          : unsigned(std::chrono::steady_clock::now().time_since_epoch().count());
    engine::Random::InitState(m_seed);

    if (!o.recordFile.empty()) {
        if (!m_recorder.Open(o.recordFile)) return BootFailure{2, "cannot write the recording " + o.recordFile};
        engine::Application::SetRecordingSource([this] { return m_recorder.Text(); });
        std::string scene = o.sample ? " --sample" : o.scene ? " --scene " + std::to_string(*o.scene) : "";
        m_recorder.Comment("replay with: linkmoji --headless --seed " + std::to_string(m_seed) + scene +
                           " --replay " + o.recordFile);
    }

    // Nobody is at the screen of an auto-play run, so by default its test ads are closed at once.
    const bool autoplay = o.autoplayLevels || o.autoplayChallenges || o.autoplayDragLevels || o.autoplayConnectLevels;
    m_adViewer = !o.ads.empty() ? o.ads : autoplay ? "skip" : "none";
    platform::TestAdScreen::viewer = m_adViewer == "watch"  ? platform::TestAdViewer::Watch
                                     : m_adViewer == "skip" ? platform::TestAdViewer::Skip
                                                            : platform::TestAdViewer::None;

    engine::EventSystem::Install();
    // The keys reach what a touch reaches: the buttons on top, by their hit areas.
    engine::FocusNavigator::SetButtonSource([] {
        std::vector<engine::FocusStop> stops;
        for (const HitArea& a : ControlHitAreas())
            stops.push_back({a.object, a.rect, nullptr});
        return stops;
    });
    game::RegisterScenes();
    m_windowOpen = true;
    m_ticks = 0;
    m_pending.clear();
    m_finger.reset();
    m_due = {};
    // The launch counts itself before its first frame; the synced commit of that (and, on disk,
    // the sync of the journal's folder) would keep the first frame waiting, so it comes right
    // after. A kill in between loses only that launch's counting.
    if (!o.embedding.memoryStore) m_launchWrites.emplace();
    m_booted = true;
    return std::nullopt;
}

void Session::LoadScene(int buildIndex) { engine::World::Get().LoadSceneImmediate(buildIndex); }

void Session::Queue(WindowInput::Kind kind, engine::Vector2 position) {
    m_pending.push_back({kind, ReplayRecorder::AsReplayed(position)});
}

void Session::PumpWindowEvents() {
    using Kind = WindowInput::Kind;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            // Closing the window asks like the back key does while a scene offers the exit dialog;
            // behind a system dialog or the phone's settings that question cannot be reached, so
            // the window just closes.
            if (!game::ExitMenuHandler::Current() || engine::Application::isPaused) m_windowOpen = false;
            else m_pending.push_back({Kind::Key, {}, engine::KeyCode::Escape});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            Queue(e.type == SDL_MOUSEBUTTONDOWN ? Kind::Down : Kind::Up,
                  engine::Renderer::WindowToLogical(float(e.button.x), float(e.button.y)));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            Queue(Kind::Move, engine::Renderer::WindowToLogical(float(e.motion.x), float(e.motion.y)));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // The first finger plays; a second one on the glass meanwhile is not a second
            // pointer (it would press again before the first let go).
            if (e.type == SDL_FINGERDOWN && !m_finger) m_finger = e.tfinger.fingerId;
            if (!m_finger || *m_finger != e.tfinger.fingerId) break;
            if (e.type == SDL_FINGERUP) m_finger.reset();
            Queue(e.type == SDL_FINGERDOWN ? Kind::Down : e.type == SDL_FINGERUP ? Kind::Up : Kind::Move,
                  engine::Renderer::TouchToLogical(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_KEYDOWN:
            if (e.key.keysym.sym == SDLK_F9 && !e.key.repeat) {
                // Maintainers: the game offline without pulling a cable, and a recording that
                // replays the same.
                m_recorder.Network(!platform::Network::Toggle());
            } else if (auto key = GameKey(e.key); key != engine::KeyCode::None) {
                m_pending.push_back({Kind::Key, {}, key});
            }
            break;
        default: break;
        }
    }
}

void Session::DeliverOneInput() {
    using Kind = WindowInput::Kind;
    // A replay line hands the game one event a tick; the window does the same, so what it
    // records replays tick for tick. Moves overtaken by a later move in the same wait are the
    // ones a tick would not have seen anyway.
    while (m_pending.size() > 1 && m_pending[0].kind == Kind::Move && m_pending[1].kind == Kind::Move)
        m_pending.pop_front();
    if (m_pending.empty()) return;
    WindowInput in = m_pending.front();
    m_pending.pop_front();
    switch (in.kind) {
    case Kind::Down: engine::Input::QueuePointerDown(in.position); m_recorder.Pointer("down", in.position); break;
    case Kind::Move: engine::Input::QueuePointerMove(in.position); m_recorder.Pointer("move", in.position); break;
    case Kind::Up: engine::Input::QueuePointerUp(in.position); m_recorder.Pointer("up", in.position); break;
    case Kind::Key: engine::Input::QueueKey(in.key); m_recorder.Key(in.key); break;
    }
}

void Session::Step() {
    if (m_headless) {
        Tick();
        return;
    }
    using clock = std::chrono::steady_clock;
    auto now = clock::now();
    // Behind by more than the catch-up allows (a stall, a dragged window): drop the backlog
    // rather than racing through it.
    if (m_due == clock::time_point{} || now - m_due > kTick * kMaxCatchUpTicks) m_due = now;
    if (m_due > now) std::this_thread::sleep_until(m_due);
    m_due += std::chrono::duration_cast<clock::duration>(kTick);

    Tick();
    if (clock::now() < m_due || ++m_undrawn >= kMaxCatchUpTicks) {
        Draw();
        m_undrawn = 0;
    }
}

void Session::Tick() {
    if (m_ticks == 1) m_launchWrites.reset();
    if (!m_headless) {
        PumpWindowEvents();
        DeliverOneInput();
    }
    engine::World::Get().Step(kTickSeconds);
    if (!m_headless) m_recorder.Frame();
    ++m_ticks;
}

void Session::Draw() {
    engine::Renderer::Render();
    engine::Renderer::Present();
}

void Session::SetNetworkOffline(bool offline) {
    platform::Network::SetOffline(offline);
    m_recorder.Network(offline);
}

void Session::Shutdown() {
    engine::Application::SetRecordingSource(nullptr);
    m_recorder.Close();
    engine::World::Reset();
    engine::Input::Reset();
    engine::EventSystem::Reset();
    m_pending.clear();
    m_launchWrites.reset();
    engine::PlayerPrefs::UseMemory();
    m_lock.Release();
    m_booted = false;
}

void Session::ReleaseDevices() {
    engine::World::Reset();
    engine::Renderer::Close();
    engine::Audio::Shutdown();
    engine::Fonts::Shutdown();
    engine::PlayerPrefs::UseMemory();
    SDL_Quit();
}

} // namespace app
