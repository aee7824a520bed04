#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <thread>

#include "challenge/challange_catalogue.hpp"
#include "child_process.hpp"
#include "store_reader.hpp"

namespace reliability {
namespace {
namespace fs = std::filesystem;

struct RunCase {
    const char* name;
    std::vector<std::string> args; ///< "{dir}" stands for a scratch folder, "{replay}" for the script
    std::string replay;            ///< the script's text, when the case has one
    int exitCode;
    const char* message;
};

void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

class BadRuns : public ::testing::TestWithParam<RunCase> {};

// Each of these ran on, played nothing or reported success before; each must now end with a clear
// message and a non-zero exit.
TEST_P(BadRuns, EndWithAClearMessageAndANonZeroExit) {
    const RunCase& c = GetParam();
    TempFolder folder("cli");
    const std::string replay = (folder.Path() / "script.replay").string();
    if (!c.replay.empty()) std::ofstream(replay) << c.replay;
    std::vector<std::string> args{"--headless", "--data-dir", (folder.Path() / "data").string()};
    for (std::string a : c.args) {
        if (a == "{dir}") a = folder.Path().string();
        if (a == "{replay}") a = replay;
        args.push_back(a);
    }
    const ChildResult r = ChildProcess::Run(args);
    EXPECT_FALSE(r.timedOut);
    EXPECT_EQ(r.signal, 0) << r.err;
    EXPECT_EQ(r.exitCode, c.exitCode) << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadRuns,
    ::testing::Values(
        RunCase{"ReplayGoesOnAfterQuit", {"--scene", "2", "--replay", "{replay}"},
                "wait 0.5\nkey escape\nframes 2\nclick BtnExitYes\nwait 5\nclick BtnHome\n", 3,
                "the game quit before this line"},
        RunCase{"FramesBeyondTheIntRange", {"--replay", "{replay}"}, "frames 99999999999\n", 2,
                "line 1: expected \"frames N\""},
        RunCase{"WaitBeyondTheIntRange", {"--replay", "{replay}"}, "wait 1e300\n", 2, "line 1: expected \"wait SECONDS\""},
        RunCase{"ReplayIsAFolder", {"--replay", "{dir}"}, "", 2, "it is a folder"},
        RunCase{"SecondsNotANumber", {"--seconds", "nan"}, "", 2, "--seconds needs"},
        RunCase{"SceneThatDoesNotExist", {"--scene", "4"}, "", 2, "--scene needs a scene number from 0 to 3"},
        RunCase{"ScreenshotOnAFullDisk", {"--frames", "3", "--screenshot", "/dev/full"}, "", 4,
                "cannot write the screenshot /dev/full"},
        RunCase{"ReplayScreenshotOnAFullDisk", {"--replay", "{replay}"}, "frames 2\nscreenshot /dev/full\n", 3,
                "cannot write the screenshot /dev/full"},
        RunCase{"SceneDumpOnAFullDisk", {"--frames", "3", "--dump-scene", "/dev/full"}, "", 4, "cannot write /dev/full"},
        // These were accepted and then got stuck, ignored an option or used the player's own folder.
        RunCase{"TwoAutoPlayersAtOnce", {"--autoplay", "2", "--autoplay-connect", "2"}, "", 2, "cannot run together"},
        RunCase{"SceneBesideAnAutoPlayer", {"--scene", "3", "--autoplay-drag", "1"}, "", 2,
                "--scene cannot be given with --autoplay-drag"},
        RunCase{"EmptyDataDir", {"--data-dir", "", "--frames", "3"}, "", 2, "--data-dir needs a value, not an empty text"},
        RunCase{"SecondsBeyondTheLimit", {"--seconds", "1e8"}, "", 2, "--seconds needs a number of seconds from 0 to 10000000"}),
    [](const auto& info) { return std::string(info.param.name); });

struct OversizedInput {
    const char* name;
    const char* option;
    std::uintmax_t cap;
    const char* message; ///< what the one line calls the file
};

void PrintTo(const OversizedInput& c, std::ostream* os) { *os << c.name; }

class OversizedInputs : public ::testing::TestWithParam<OversizedInput> {};

// Outside files were read whole whatever their size (a 100 MB replay needed 3.4 GB, a 1 GB
// services file 5.3 GB); one past its cap is refused before it is read, naming it and the cap.
TEST_P(OversizedInputs, AreRefusedWithAMessageNamingTheFileAndTheCap) {
    const OversizedInput& c = GetParam();
    TempFolder folder("oversized");
    const fs::path file = folder.Path() / "input";
    std::ofstream(file) << "{}\n";
    fs::resize_file(file, c.cap + 1); // sparse: the size is what counts
    const ChildResult r = ChildProcess::Run(
        {"--headless", "--data-dir", (folder.Path() / "data").string(), c.option, file.string(), "--frames", "3"});
    EXPECT_EQ(r.signal, 0) << r.err;
    EXPECT_EQ(r.exitCode, 2) << r.err;
    EXPECT_NE(r.err.find(std::string(c.message) + " " + file.string() + " is " + std::to_string(c.cap + 1) + " bytes; at most " +
                         std::to_string(c.cap / (1024 * 1024)) + " MB is read"),
              std::string::npos)
        << r.err;
}

INSTANTIATE_TEST_SUITE_P(Cases, OversizedInputs,
                         ::testing::Values(OversizedInput{"Replay", "--replay", 16u << 20, "the replay"},
                                           OversizedInput{"ServicesSettings", "--services", 1u << 20, "the services settings"},
                                           OversizedInput{"RemoteConfiguration", "--remote-config", 1u << 20,
                                                          "the remote configuration"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Asked for one challenge more than the catalogue holds, the challenge auto-player played them all
// and then reported itself stuck; it is refused before anything is played.
TEST(ChallengeAutoPlayerCount, MoreChallengesThanTheCatalogueHoldsAreRefused) {
    const int count = int(game::ChallangeCatalogue::Load().size());
    ASSERT_GT(count, 0);
    TempFolder folder("challenge_count");
    const ChildResult r = ChildProcess::Run({"--headless", "--data-dir", (folder.Path() / "data").string(),
                                             "--autoplay-challenge", std::to_string(count + 1)});
    EXPECT_EQ(r.exitCode, 2) << r.out << r.err;
    EXPECT_NE(r.err.find("--autoplay-challenge " + std::to_string(count + 1) + ": the catalogue has " +
                         std::to_string(count) + " challenges"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(r.out.find("autoplay: challenge"), std::string::npos) << "nothing is played";
}

// A terminate, interrupt or hang-up signal ended nothing in a window (the exit dialog opened, a
// second one was ignored); every one must end the run cleanly with its progress written.
TEST(Signals, EachQuitSignalEndsTheRunCleanlyWithItsCode) {
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        TempFolder folder("signal");
        const std::string dir = (folder.Path() / "data").string();
        ChildProcess game({"--headless", "--data-dir", dir, "--autoplay", "100000"});
        ASSERT_TRUE(game.Start());
        // The store exists once the run is under way (its handlers are in place before it).
        for (int i = 0; i < 1000 && !fs::exists(fs::path(dir) / "prefs.sqlite"); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        game.Signal(signal);
        const ChildResult r = game.Wait(std::chrono::seconds(10));
        EXPECT_FALSE(r.timedOut) << "signal " << signal;
        EXPECT_EQ(r.signal, 0) << "ended by the signal itself, not by the game";
        EXPECT_EQ(r.exitCode, 128 + signal) << r.err;
        EXPECT_NE(r.err.find("ended by signal " + std::to_string(signal)), std::string::npos) << r.err;
        const StoreContents s = ReadStore(dir);
        EXPECT_EQ(s.integrity, "ok");
        EXPECT_GE(s.Int("_Level").value_or(0), 1);
    }
}

// Two instances on one data folder overwrote each other's progress.
TEST(DataFolderLock, ASecondInstanceOnTheSameFolderSaysSoAndExits) {
    TempFolder folder("lock");
    const std::string dir = (folder.Path() / "data").string();
    ChildProcess first({"--headless", "--data-dir", dir, "--seconds", "100000"});
    ASSERT_TRUE(first.Start());
    // Until the first has its lock, a second one could still win the race.
    for (int i = 0; i < 500 && !fs::exists(fs::path(dir) / "prefs.sqlite"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));

    const ChildResult second = ChildProcess::Run({"--headless", "--data-dir", dir, "--frames", "3"});
    EXPECT_EQ(second.exitCode, 1) << second.err;
    EXPECT_NE(second.err.find("another Linkmoji is already running on the data folder " + dir), std::string::npos)
        << second.err;
    EXPECT_EQ(second.err.find("linkmoji: "), second.err.rfind("linkmoji: ")) << "one line:\n" << second.err;

    first.Signal(SIGTERM);
    EXPECT_EQ(first.Wait(std::chrono::seconds(10)).exitCode, 128 + SIGTERM);
    const ChildResult after = ChildProcess::Run({"--headless", "--data-dir", dir, "--frames", "3"});
    EXPECT_EQ(after.exitCode, 0) << "the lock goes with the process\n" << after.err;
}

} // namespace
} // namespace reliability
