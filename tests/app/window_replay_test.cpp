#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "app/run_options.hpp"
#include "app/runner.hpp"
#include "app/scene_dump.hpp"
#include "app/session.hpp"
#include "engine/core/log.hpp"
#include "engine/render/renderer.hpp"
#include "platform/activity.hpp"
#include "platform/network.hpp"
#include "shell/scene_names.hpp"

namespace {

std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void PushMouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
        e.motion.state = SDL_BUTTON_LMASK;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = x;
        e.button.y = y;
    }
    SDL_PushEvent(&e);
}

// A game run in a real window on SDL's dummy video driver (on the real clock), recorded to a file
// in a folder of its own; the window and the driver are closed again at the end of the scope.
class WindowRun {
public:
    WindowRun(const std::string& name, int seed, int scene) : m_dir(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
        engine::Log::SetEcho(false);
        // An earlier test of this program may have left the offscreen target open.
        engine::Renderer::Close();
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        m_options.seed = seed;
        m_options.scene = scene;
        m_options.dataDir = (m_dir / "window-data").string();
        m_options.recordFile = recording().string();
        m_options.embedding.acceptInvisibleWindow = true;
    }
    ~WindowRun() {
        Close();
        std::filesystem::remove_all(m_dir);
    }
    WindowRun(const WindowRun&) = delete;
    WindowRun& operator=(const WindowRun&) = delete;

    /// Boots the session and loads the scene; an empty text on success, the boot failure otherwise.
    std::string Open() {
        if (auto failure = m_session.Boot(m_options)) return failure->message;
        m_session.LoadScene(*m_options.scene);
        return {};
    }
    /// Ends the session and closes the window and the video driver, so the next run starts clean.
    void Close() {
        if (m_closed) return;
        m_closed = true;
        m_session.Shutdown();
        engine::Renderer::Close();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        ::unsetenv("SDL_VIDEODRIVER");
    }
    app::Session& session() { return m_session; }
    const std::filesystem::path& dir() const { return m_dir; }
    std::filesystem::path recording() const { return m_dir / "window.replay"; }

private:
    std::filesystem::path m_dir;
    app::RunOptions m_options;
    app::Session m_session;
    bool m_closed = false;
};

// A player digs through the drag level's sand in a real window (SDL's dummy video driver, on the
// real clock) while the run is recorded; the recording played headless must end in the same
// world, balls and all, to the byte.
TEST(WindowRecording, ReplaysHeadlessToAByteIdenticalDump) {
    const int drag = game::BuildIndex(game::SceneNames::DragGameArea);
    WindowRun run("linkmoji-window-replay", 9, drag);
    const auto& dir = run.dir();
    const auto recording = run.recording();
    std::string windowDump;
    {
        const std::string failure = run.Open();
        ASSERT_EQ(failure, "");
        ASSERT_FALSE(run.session().headless()) << "the dummy driver should give a window";
        // Several events pushed between two ticks, as a fast hand gives them, and quiet ticks.
        for (int tick = 0; tick < 150; ++tick) {
            if (tick == 20) PushMouse(SDL_MOUSEBUTTONDOWN, 540, 830);
            if (tick > 20 && tick <= 60 && tick % 4 == 0)
                for (int k = 0; k < 3; ++k) PushMouse(SDL_MOUSEMOTION, 540 + (tick % 8) * 5, 830 + (tick - 20) * 15 + k * 5);
            if (tick == 62) PushMouse(SDL_MOUSEBUTTONUP, 540, 1430);
            run.session().Step();
        }
        windowDump = app::DumpScene();
        run.Close();
    }

    const std::string script = ReadAll(recording);
    EXPECT_NE(script.find("down 540.0 830.0"), std::string::npos) << script;
    EXPECT_NE(script.find("up 540.0 1430.0"), std::string::npos) << script;

    app::RunOptions r;
    r.headless = true;
    r.seed = 9;
    r.scene = drag;
    r.dataDir = (dir / "replay-data").string();
    r.replayFile = recording.string();
    r.dumpSceneFile = (dir / "replayed.json").string();
    ASSERT_EQ(app::Run(r), 0);
    const std::string replayed = ReadAll(dir / "replayed.json");
    EXPECT_NE(windowDump.find("\"body\""), std::string::npos) << "the dump shows the balls";
    EXPECT_TRUE(replayed == windowDump) << "the headless replay ended elsewhere than the window run; recording:\n"
                                        << script;
}

void PushKey(SDL_Keycode key, bool repeat = false, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat;
    e.key.state = SDL_PRESSED;
    SDL_PushEvent(&e);
}

// The keys that play the screens, pressed in a real window, reach the recording as replay words,
// a held arrow repeats as a keyboard repeats it, a held Enter or Space presses once,
// Shift+Tab goes back, and keys the game does not read are not written.
TEST(WindowKeys, PlayingKeysAreRecordedAsReplayWords) {
    WindowRun run("linkmoji-window-play-keys", 3, game::BuildIndex(game::SceneNames::GameArea));
    const auto recording = run.recording();
    {
        ASSERT_EQ(run.Open(), "");
        PushKey(SDLK_DOWN);
        PushKey(SDLK_DOWN, true);
        PushKey(SDLK_RETURN);
        PushKey(SDLK_RETURN, true);
        PushKey(SDLK_KP_ENTER);
        PushKey(SDLK_SPACE, true);
        PushKey(SDLK_TAB, false, KMOD_LSHIFT);
        PushKey(SDLK_TAB);
        PushKey(SDLK_a);
        PushKey(SDLK_LEFT);
        PushKey(SDLK_RIGHT);
        PushKey(SDLK_UP);
        PushKey(SDLK_BACKSPACE, true);
        for (int tick = 0; tick < 14; ++tick) run.session().Step();
        run.Close();
    }
    const std::string script = ReadAll(recording);
    std::string keys;
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("key ", 0) == 0) keys += line.substr(4) + " ";
    EXPECT_EQ(keys, "down down enter enter backtab tab left right up backspace ") << script;
}

// The maintainers' F9 in a real window switches the stand-in network and is recorded so the
// recording replays offline where the window was; the window's close button still closes it
// behind a system screen, where the game's own exit question cannot be reached.
TEST(WindowKeys, F9SwitchesTheNetworkAndIsRecordedAndCloseWorksBehindACover) {
    WindowRun run("linkmoji-window-keys", 3, game::BuildIndex(game::SceneNames::GameArea));
    const auto recording = run.recording();
    {
        const std::string failure = run.Open();
        ASSERT_EQ(failure, "");
        app::Session& session = run.session();
        ASSERT_FALSE(session.headless());
        ASSERT_TRUE(platform::Network::IsReachable());
        for (int tick = 0; tick < 12; ++tick) {
            if (tick == 3 || tick == 8) PushKey(SDLK_F9);
            session.Step();
            if (tick == 3) {
                EXPECT_FALSE(platform::Network::IsReachable()) << "F9 takes the phone offline";
                EXPECT_TRUE(engine::Log::Contains("network switched offline by the maintainers' key (F9)"));
            }
        }
        EXPECT_TRUE(platform::Network::IsReachable()) << "and F9 again brings it back";

        platform::Activity::OnPause(); // a system screen covers the game
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
        session.Step();
        EXPECT_FALSE(session.windowOpen());
        platform::Activity::OnResume();
        run.Close();
    }
    platform::Network::ClearOverride();

    const std::string script = ReadAll(recording);
    const auto offline = script.find("network offline"), online = script.find("network online");
    ASSERT_NE(offline, std::string::npos) << script;
    ASSERT_NE(online, std::string::npos) << script;
    EXPECT_LT(offline, online);
    EXPECT_NE(script.find("frames 3\nnetwork offline\nframes 5\nnetwork online"), std::string::npos)
        << "each switch on the tick it was made:\n" << script;
}

void PushFinger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    SDL_PushEvent(&e);
}

// On a touch screen (a phone's browser) the first finger plays; a second finger put down, moved
// and lifted meanwhile reaches the game as nothing, and the first still ends its own press.
TEST(WindowTouch, ASecondFingerIsIgnoredWhileTheFirstPlays) {
    WindowRun run("linkmoji-window-touch", 3, game::BuildIndex(game::SceneNames::GameArea));
    const auto recording = run.recording();
    {
        const std::string failure = run.Open();
        ASSERT_EQ(failure, "");
        app::Session& session = run.session();
        struct Touch { Uint32 type; SDL_FingerID finger; float x, y; };
        const Touch touches[] = {
            {SDL_FINGERDOWN, 7, 0.5f, 0.5f},   {SDL_FINGERDOWN, 9, 0.2f, 0.2f}, {SDL_FINGERMOTION, 9, 0.25f, 0.25f},
            {SDL_FINGERMOTION, 7, 0.5f, 0.6f}, {SDL_FINGERUP, 9, 0.25f, 0.25f}, {SDL_FINGERUP, 7, 0.5f, 0.6f},
            {SDL_FINGERDOWN, 9, 0.1f, 0.1f},   {SDL_FINGERUP, 9, 0.1f, 0.1f}};
        for (const Touch& t : touches) {
            PushFinger(t.type, t.finger, t.x, t.y);
            session.Step();
        }
        for (int i = 0; i < 3; ++i) session.Step();
        run.Close();
    }

    const std::string script = ReadAll(recording);
    // The first finger's press, move and lift; then a finger alone on the glass plays again.
    EXPECT_NE(script.find("down 540.0 960.0\nframes 2\nmove 540.0 1152.0\nframes 1\nup 540.0 1152.0\ndown 108.0 192.0\nup 108.0 192.0"),
              std::string::npos)
        << script;
    EXPECT_EQ(script.find("216.0"), std::string::npos) << "the second finger reached the game:\n" << script;
}

} // namespace
