// Start-up, measured two ways:
// - Launch: a first launch up to the privacy screen a player can use, and a returning player's
//   launch up to the menu a player can use (default services, the launch's app-open ad closed as
//   soon as it shows), in game seconds on the virtual clock (counter "game_s"), from the steps of
//   the start-up timeline; the benchmark's own time is the wall time those launches take.
// - FirstFrame: the wall time from starting the program to its first headless frame, beside a
//   plain SDL2 + SDL_ttf program that opens the font the game opens before that frame and draws
//   the emoji pictures the game draws before it, both started as processes and timed up to the
//   line each prints; "ratio" is the game's median over the plain program's median, the two run
//   in turn in one benchmark. The game's data folder is on the temporary folder's disk (/0), or
//   in memory (/1, /dev/shm), where the store's disk syncs cost nothing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/run_options.hpp"
#include "app/session.hpp"
#include "engine/core/log.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "mediation/custom_ads_script.hpp"
#include "mediation/start_up_timeline.hpp"
#include "platform/test_ad_screen.hpp"

extern char** environ;

namespace {
using Clock = std::chrono::steady_clock;
using TorvexMediation::StartUpTimeline;

/// Game seconds from the app's start to `step`, launching from the splash; -1 if it does not
/// come within a minute of game time.
double LaunchUntil(const char* step, bool returning) {
    app::RunOptions o;
    o.headless = true;
    o.seed = 1;
    o.embedding.memoryStore = true;
    app::Session session;
    if (session.Boot(o)) return -1;
    if (returning) {
        engine::PlayerPrefs::SetInt("_PrivacyPolicy", 1);
        TorvexMediation::CustomAdsScript::SetSeassionNumber(1);
    }
    platform::TestAdScreen::viewer = platform::TestAdViewer::Skip;
    session.LoadScene(0);
    double at = -1;
    for (int frame = 0; frame < 60 * 60 && at < 0; ++frame) {
        session.Step();
        at = StartUpTimeline::At(step);
    }
    session.Shutdown();
    return at;
}

void BM_Launch(benchmark::State& state) {
    engine::Log::SetEcho(false);
    const bool returning = state.range(0) == 1;
    const char* step = returning ? "main menu interactive" : "privacy screen interactive";
    double at = -1;
    for (auto _ : state) at = LaunchUntil(step, returning);
    if (at < 0) state.SkipWithError("the launch did not get there");
    state.counters["game_s"] = at;
    state.SetLabel(returning ? "returning player to the menu" : "first launch to the privacy screen");
}
BENCHMARK(BM_Launch)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

/// Wall seconds from starting `argv` to the first line it prints; the program is then waited
/// for (outside the timing). -1 when it cannot be started or prints nothing.
double UntilFirstLine(const std::vector<std::string>& args) {
    int out[2];
    if (pipe(out) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const auto start = Clock::now();
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    double seconds = -1;
    if (spawned == 0) {
        char c = 0;
        while (read(out[0], &c, 1) == 1)
            if (c == '\n') {
                seconds = std::chrono::duration<double>(Clock::now() - start).count();
                break;
            }
        char rest[256];
        while (read(out[0], rest, sizeof rest) > 0) {}
        int status = 0;
        waitpid(pid, &status, 0);
    }
    close(out[0]);
    return seconds;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void BM_FirstFrame(benchmark::State& state) {
    const bool inMemory = state.range(0) == 1;
    const std::filesystem::path root = inMemory ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path();
    std::error_code ec;
    if (!std::filesystem::is_directory(root, ec)) {
        state.SkipWithError("no folder in memory (/dev/shm) on this machine");
        return;
    }
    const auto data = root / ("linkmoji_bench_startup_" + std::to_string(getpid()));
    std::filesystem::remove_all(data);
    const std::vector<std::string> game{LINKMOJI_GAME_PROGRAM, "--headless", "--frames", "1", "--trace-startup",
                                        "--data-dir", data.string()};
    const std::vector<std::string> plain{LINKMOJI_PLAIN_SDL_PROGRAM};
    // The first launch makes the store; every measured one is a returning player's.
    UntilFirstLine(game);
    std::vector<double> gameTimes, plainTimes;
    for (auto _ : state) {
        const double p = UntilFirstLine(plain), g = UntilFirstLine(game);
        if (p < 0 || g < 0) {
            state.SkipWithError("a program did not start or printed nothing");
            break;
        }
        plainTimes.push_back(p);
        gameTimes.push_back(g);
    }
    std::filesystem::remove_all(data);
    state.counters["game_ms"] = Median(gameTimes) * 1000;
    state.counters["plain_ms"] = Median(plainTimes) * 1000;
    state.counters["ratio"] = Median(plainTimes) > 0 ? Median(gameTimes) / Median(plainTimes) : 0;
    state.SetLabel(inMemory ? "data folder in memory" : "data folder on disk");
}
BENCHMARK(BM_FirstFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(40);

} // namespace
