#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "child_process.hpp"
#include "store_reader.hpp"

namespace reliability {
namespace {

constexpr const char* kSeededKeys[] = {"Gold_", "AutoSolver_", "Hint_", "_Level"};

struct Progress {
    long long level = 0, gold = 0;
};

long long Owed(const StoreContents& s) { return s.Int("OwedReward_normal").value_or(0); }

// The game is killed (SIGKILL, no chance to tidy up) at seeded random moments of its first launch
// and of autoplayed levels, over and over on one data folder; after every kill the store must be
// sound, complete, never behind, and a following launch must pay what the last level owed, once.
TEST(KillStorm, KillsDuringFirstLaunchAndPlayLoseNothing) {
    const int kills = kSanitized ? 40 : 220;
    std::mt19937 rng(20261223);
    TempFolder folder("kills");
    const std::string dir = (folder.Path() / "data").string();

    // The moments are spread over what a first launch and two levels take on this machine now (a
    // loaded or sanitized build takes up to fifteen times longer than an idle one), so the kills
    // land in the same stages whatever the speed.
    const auto timed = [](std::vector<std::string> args) {
        const auto start = std::chrono::steady_clock::now();
        const ChildResult r = ChildProcess::Run(std::move(args));
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    // A first launch stores its first values a few milliseconds in, far sooner than the launch ends
    // (and sooner as start-up gets faster), so its kills are spread round that moment, measured here
    // on a launch watched from outside: half of them land before it, half after.
    const double seedMs = [&] {
        ChildProcess watched({"--headless", "--data-dir", dir, "--seconds", "1000000"});
        const auto start = std::chrono::steady_clock::now();
        if (!watched.Start()) return 0.0;
        const auto until = start + std::chrono::seconds(kSanitized ? 60 : 20);
        while (std::chrono::steady_clock::now() < until && ReadStore(dir).Int("IniSystemsValues").value_or(0) != 1)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        watched.Signal(SIGKILL);
        watched.Wait(std::chrono::seconds(10));
        return ms;
    }();
    const double twoLevelsMs = timed({"--headless", "--data-dir", dir, "--autoplay", "2", "--seed", "1"});
    ASSERT_FALSE(HasFailure()) << "the game does not run here";
    ASSERT_GT(seedMs, 0) << "the watched launch did not start";
    // Bounded above so that a machine slowed to a crawl still ends the storm in a few minutes.
    const int longestLaunchMs = std::clamp(int(2 * seedMs), 2, 3000);
    const int longestPlayMs = std::clamp(int(twoLevelsMs), 400, 10000);

    Progress before;
    int unseeded = 0, owedSeen = 0, firstLaunches = 0;
    long long furthest = 0;
    for (int k = 0; k < kills; ++k) {
        const bool firstLaunch = k % 20 == 0 || (k % 20 == 1 && k < 100);
        if (firstLaunch) {
            std::filesystem::remove_all(dir);
            before = {};
            ++firstLaunches;
        }
        // First launches are few (four in the sanitized build), so their moments take each quarter
        // of twice the time to the first stored values in turn: two quarters before, two after.
        const int delayMs = firstLaunch ? int(longestLaunchMs * ((firstLaunches - 1) % 4 + double(rng() % 1000) / 1000) / 4)
                                        : int(rng() % unsigned(longestPlayMs));
        ChildProcess game({"--headless", "--data-dir", dir, "--autoplay", "100000", "--seed", std::to_string(k)});
        ASSERT_TRUE(game.Start());
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        game.Signal(SIGKILL);
        const ChildResult killed = game.Wait(std::chrono::seconds(10));
        const std::string at = "kill " + std::to_string(k) + " after " + std::to_string(delayMs) + " ms";
        if (killed.exitCode >= 0) ADD_FAILURE() << at << ": the game ended by itself\n" << killed.err;

        const StoreContents s = ReadStore(dir);
        EXPECT_EQ(DamagedCopies(dir), 0) << at;
        if (s.opened) {
            EXPECT_EQ(s.integrity, "ok") << at;
        }
        const bool seeded = s.Int("IniSystemsValues").value_or(0) == 1;
        for (const char* key : kSeededKeys)
            EXPECT_EQ(s.Int(key).has_value(), seeded) << at << ": " << key << " with the seeded flag " << seeded;
        if (!seeded) {
            ++unseeded;
        } else {
            const long long level = *s.Int("_Level"), gold = *s.Int("Gold_");
            EXPECT_GE(level, before.level) << at << ": the level went back";
            EXPECT_GE(gold + Owed(s), before.gold) << at << ": coins were lost";
            if (Owed(s) > 0) ++owedSeen;
        }

        // The next launch pays what the killed level owed, once, and moves nothing back.
        const ChildResult next = ChildProcess::Run({"--headless", "--data-dir", dir, "--frames", "3"});
        ASSERT_EQ(next.exitCode, 0) << at << ": the launch after the kill failed\n" << next.err;
        const StoreContents after = ReadStore(dir);
        ASSERT_EQ(after.Int("IniSystemsValues").value_or(0), 1) << at;
        EXPECT_FALSE(after.Int("OwedReward_normal").has_value()) << at << ": the owed reward was not paid";
        if (seeded) {
            EXPECT_EQ(*after.Int("Gold_"), *s.Int("Gold_") + Owed(s)) << at << ": the owed reward was not paid once";
            EXPECT_EQ(*after.Int("_Level"), *s.Int("_Level")) << at;
        }
        before = {*after.Int("_Level"), *after.Int("Gold_")};
        furthest = std::max(furthest, before.level);
        if (HasFatalFailure() || ::testing::Test::HasFailure()) break;
    }
    // The moments must have fallen where faults live, or the storm proves nothing.
    EXPECT_GT(unseeded, 0) << "no kill landed before the first values were stored";
    EXPECT_GT(owedSeen, 0) << "no kill landed between a win and its button";
    EXPECT_GT(furthest, 3) << "the storm never got past the first levels";
    RecordProperty("kills", kills);
    RecordProperty("killed_owing_a_reward", owedSeen);
    RecordProperty("killed_before_seeding", unseeded);
    std::printf("kill storm: %d kills (%d first launches) within %d ms of a start, %d before seeding, %d owing a "
                "reward, level %lld reached\n",
                kills, firstLaunches, longestPlayMs, unseeded, owedSeen, furthest);
}

// A launch holds its own first writes (it counts itself) until its first frame is out. They must
// reach the disk while the game plays on, not only when it closes: the store is read while the
// game runs, and then the game is killed.
TEST(LaunchWrites, ReachTheDiskWhileTheGameRunsOn) {
    TempFolder folder("launch_writes");
    const std::string dir = (folder.Path() / "data").string();
    const ChildResult first = ChildProcess::Run({"--headless", "--data-dir", dir, "--frames", "3"});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    ASSERT_EQ(ReadStore(dir).Int("&_ShowAppOpenOnlyOnce"), 0) << "a first launch counts itself 0";

    ChildProcess game({"--headless", "--data-dir", dir, "--seconds", "1000000"});
    ASSERT_TRUE(game.Start());
    StoreContents seen;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(kSanitized ? 60 : 20);
    while (std::chrono::steady_clock::now() < until) {
        seen = ReadStore(dir);
        if (seen.Int("&_ShowAppOpenOnlyOnce") == 1) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    game.Signal(SIGKILL);
    const ChildResult killed = game.Wait(std::chrono::seconds(10));
    EXPECT_LT(killed.exitCode, 0) << "the game ended by itself before its writes were seen\n" << killed.err;
    EXPECT_EQ(seen.Int("&_ShowAppOpenOnlyOnce"), 1);
    EXPECT_EQ(seen.Int("SeasionNumber"), 2) << "both counters are one commit";
    EXPECT_EQ(seen.integrity, "ok");
}

} // namespace
} // namespace reliability
