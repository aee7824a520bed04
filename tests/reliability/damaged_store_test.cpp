#include <gtest/gtest.h>

#include <fstream>

#include "child_process.hpp"
#include "store_reader.hpp"

namespace reliability {
namespace {
namespace fs = std::filesystem;

// The damage is a plain function pointer, so the lambdas in the table cannot capture anything.
struct StoreCase {
    const char* name;
    // Makes the damage in a data folder that holds a sound store of a player on level 7.
    void (*damage)(const fs::path& dir);
    int exitCode;        ///< 0: the game plays on; 1: it refuses to touch the file
    const char* message; ///< part of the one line the game gives
    bool movedAside;     ///< the damaged file is kept beside the new one
};

// The temporary stream closes at the end of the statement, so the bytes are in the file before the
// game starts.
void Write(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes; }

void PrintTo(const StoreCase& c, std::ostream* os) { *os << c.name; }

class DamagedStore : public ::testing::TestWithParam<StoreCase> {};

// A damaged store gets one clear message and never a crash; what can be kept is kept.
TEST_P(DamagedStore, GivesOneClearMessageAndNeverCrashes) {
    const StoreCase& c = GetParam();
    TempFolder folder("store");
    const fs::path dir = folder.Path() / "data";
    // This launch creates the prefs table and the _Level row that the update below and several
    // damages change.
    ASSERT_EQ(ChildProcess::Run({"--headless", "--data-dir", dir.string(), "--frames", "3"}).exitCode, 0);
    ASSERT_TRUE(ExecOnStore(dir, "UPDATE prefs SET value = 7 WHERE key = '_Level'"));
    c.damage(dir);

    const ChildResult r = ChildProcess::Run({"--headless", "--data-dir", dir.string(), "--seconds", "4"});
    // A run past the default 60 seconds is killed with SIGKILL, so a hang fails here as signal 9.
    EXPECT_EQ(r.signal, 0) << r.err;
    EXPECT_EQ(r.exitCode, c.exitCode) << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_EQ(DamagedCopies(dir) > 0, c.movedAside) << r.err;
    if (c.exitCode == 0) {
        const StoreContents s = ReadStore(dir);
        EXPECT_EQ(s.integrity, "ok");
        // Only an integer under the key is required, not the 7 set earlier, since a store begun
        // anew cannot know it.
        EXPECT_TRUE(s.Int("_Level").has_value()) << "the game goes on with a complete store";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedStore,
    ::testing::Values(
        StoreCase{"Garbage", [](const fs::path& d) { Write(d / "prefs.sqlite", std::string(8192, '\x5a')); }, 0,
                  "is damaged", true},
        StoreCase{"CutShort",
                  [](const fs::path& d) {
                      // A write-ahead log left beside the file could supply pages that the cut
                      // removes.
                      fs::remove(d / "prefs.sqlite-wal");
                      // The 100-byte SQLite header survives, but everything past byte 1000 is
                      // lost.
                      fs::resize_file(d / "prefs.sqlite", 1000);
                  },
                  0, "is damaged", true},
        StoreCase{"Empty", [](const fs::path& d) { Write(d / "prefs.sqlite", ""); }, 0, "", false},
        StoreCase{"AnotherProgramsDatabase",
                  [](const fs::path& d) {
                      // With all three files gone, ExecOnStore creates a new database, and no old
                      // log can be taken for part of it.
                      fs::remove(d / "prefs.sqlite");
                      fs::remove(d / "prefs.sqlite-wal");
                      fs::remove(d / "prefs.sqlite-shm");
                      ExecOnStore(d, "CREATE TABLE notes (text TEXT); INSERT INTO notes VALUES ('mine')");
                  },
                  0, "a database of another program", true},
        StoreCase{"AFolderInItsPlace",
                  [](const fs::path& d) {
                      // create_directory does not replace an existing file, so the store must go
                      // first.
                      fs::remove(d / "prefs.sqlite");
                      fs::create_directory(d / "prefs.sqlite");
                  },
                  0, "not a regular file", true},
        StoreCase{"NewerVersion", [](const fs::path& d) { ExecOnStore(d, "PRAGMA user_version = 99"); }, 1,
                  "written by a newer version", false},
        StoreCase{"TextInTheCoins", [](const fs::path& d) { ExecOnStore(d, "UPDATE prefs SET value = 'lots' WHERE key = 'Gold_'"); },
                  0, "\"Gold_\" holds \"lots\"", false},
        StoreCase{"LevelBeyondTheIntRange",
                  [](const fs::path& d) { ExecOnStore(d, "UPDATE prefs SET value = 1099511627776 WHERE key = '_Level'"); }, 0,
                  "\"_Level\" holds 1099511627776", false}),
    [](const auto& info) { return std::string(info.param.name); });

struct ExtremeCase {
    const char* name;
    const char* sql; ///< run on the store of a player who launched once
    std::vector<std::string> run;
    const char* finished; ///< in the output of a run that did all it was asked
};

void PrintTo(const ExtremeCase& c, std::ostream* os) { *os << c.name; }

// Every integer the game keeps, and the level indices of the two modes that are not written
// until they are played.
std::string EveryInt(long long value) {
    const std::string v = std::to_string(value);
    return "UPDATE prefs SET value = " + v + " WHERE kind = 0; INSERT OR REPLACE INTO prefs VALUES ('^Mode_Drag_LevelIndex', 0, " +
           v + "), ('^Mode_Connect_LevelIndex', 0, " + v + ")";
}
const std::string kTop = EveryInt(2147483647), kBottom = EveryInt(-2147483648LL);

class ExtremeStore : public ::testing::TestWithParam<ExtremeCase> {};

// A store at the int limits (or with a level below 1) is played like any other: every sum shown
// on a screen or in a report holds at the limit instead of overflowing (the sanitizer build
// stopped on them), and every mode can be reached and won.
TEST_P(ExtremeStore, IsPlayedWithoutOverflowOrAStuckMode) {
    const ExtremeCase& c = GetParam();
    TempFolder folder("extreme");
    const fs::path dir = folder.Path() / "data";
    ASSERT_EQ(ChildProcess::Run({"--headless", "--data-dir", dir.string(), "--frames", "3"}).exitCode, 0);
    ASSERT_TRUE(ExecOnStore(dir, c.sql));

    std::vector<std::string> args{"--headless", "--data-dir", dir.string()};
    args.insert(args.end(), c.run.begin(), c.run.end());
    const ChildResult r = ChildProcess::Run(args, std::chrono::seconds(kSanitized ? 300 : 60));
    EXPECT_EQ(r.signal, 0) << r.err;
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_NE(r.out.find(c.finished), std::string::npos) << r.out;
    EXPECT_EQ(r.err.find("runtime error"), std::string::npos) << r.err;
    EXPECT_EQ(ReadStore(dir).integrity, "ok");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExtremeStore,
    ::testing::Values(
        ExtremeCase{"TopMainMode", kTop.c_str(), {"--autoplay", "6"}, "autoplay: 6 of 6 levels played"},
        ExtremeCase{"TopChallenges", kTop.c_str(), {"--autoplay-challenge", "2"}, "autoplay: 2 of 2 challenges won"},
        ExtremeCase{"TopDragMode", kTop.c_str(), {"--autoplay-drag", "2"}, "autoplay-drag: 2 of 2 levels won"},
        ExtremeCase{"TopConnectMode", kTop.c_str(), {"--autoplay-connect", "2"}, "autoplay-connect: 2 of 2 levels won"},
        ExtremeCase{"BottomMainMode", kBottom.c_str(), {"--autoplay", "6"}, "autoplay: 6 of 6 levels played"},
        ExtremeCase{"BottomDragMode", kBottom.c_str(), {"--autoplay-drag", "2"}, "autoplay-drag: 2 of 2 levels won"},
        ExtremeCase{"BottomConnectMode", kBottom.c_str(), {"--autoplay-connect", "2"}, "autoplay-connect: 2 of 2 levels won"},
        ExtremeCase{"LevelZeroConnectMode", "UPDATE prefs SET value = 0 WHERE key = '_Level'", {"--autoplay-connect", "2"},
                    "autoplay-connect: 2 of 2 levels won"},
        ExtremeCase{"NegativeLevelDragMode", "UPDATE prefs SET value = -5 WHERE key = '_Level'", {"--autoplay-drag", "2"},
                    "autoplay-drag: 2 of 2 levels won"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace reliability
