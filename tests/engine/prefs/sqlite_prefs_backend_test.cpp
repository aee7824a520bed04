/*
 * Checks that PlayerPrefs keeps its values in a SQLite file through reopening, kills, a full disk,
 * damaged files and folders it cannot write to. Most tests open the store in a temporary folder,
 * write through PlayerPrefs, close it by switching to memory, then reopen it or look at the file
 * directly with sqlite3 or as raw bytes. PlayerPrefs and Log are global state shared by the tests,
 * so the fixture resets both around each one. Crashes and size limits are played out in forked
 * children, which report back through their exit status or the signal that ended them. Damage and
 * unwritable places are tables of named cases, each with a function that prepares the folder
 * before one shared test body runs.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <optional>
#include <iterator>
#include <random>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <sqlite3.h>

#include "engine/core/log.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "engine/prefs/temp_folder.hpp"
#include "support/error_rule.hpp"

namespace {

namespace fs = std::filesystem;
using engine::Log;
using engine::PlayerPrefs;

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// The generator is seeded afresh with the same number on each call, so a failure repeats exactly.
// It also means a shorter result equals the start of a longer one.
std::string RandomBytes(size_t size) {
    std::mt19937 random(1234);
    std::string bytes(size, '\0');
    for (char& c : bytes) c = char(random());
    return bytes;
}

// Answers one query with the sqlite3 library directly, bypassing the store.
std::string QueryDirect(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    // Opened read-only so that looking at the file cannot create or change it. The result stays
    // "<error>" if the statement does not compile or gives no row.
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    std::string result = "<error>";
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW)
        result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    // The column text belongs to the statement and dies with it, so it is copied into the result
    // before this line.
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return result;
}

// Creates the database if the file is missing, which the cases that start from an empty folder
// rely on. A failed ASSERT returns from this function only, so a caller has to check
// HasFatalFailure to stop as well.
void ExecDirect(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// Matches by prefix, so a journal moved along with its database is listed too. Sorting puts the
// database first, because a name sorts before the same name with "-wal" added.
std::vector<fs::path> MovedAside(const fs::path& dir) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().starts_with("prefs.sqlite.damaged-")) found.push_back(entry.path());
    std::sort(found.begin(), found.end());
    return found;
}

class FileStore : public testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        // Tests count log lines exactly, so lines left by an earlier test must go.
        Log::Clear();
    }
    void TearDown() override {
        // Runs before m_folder is destroyed, so the store has let go of its file by the time the
        // folder goes.
        PlayerPrefs::UseMemory();
        Log::SetEcho(true);
    }

public:
    // Public because the case functions in the tables below are not members, yet call FillStore on
    // the fixture they are handed.
    fs::path Dir() const { return m_folder.Path(); }
    fs::path File() const { return m_folder.Path() / "prefs.sqlite"; }

    // A store with enough keys to span many pages, closed cleanly.
    void FillStore() {
        ASSERT_TRUE(PlayerPrefs::UseFile(Dir()));
        PlayerPrefs::SetInt("Gold_", 5000);
        for (int i = 0; i < 400; ++i) PlayerPrefs::SetString("Filler" + std::to_string(i), std::string(200, 'f'));
        PlayerPrefs::UseMemory();
        // The values alone come to 400 * 200 = 80000 bytes. The damage cases need this size:
        // halving the file must cut off real pages, and the noise written up to byte 16484 must
        // land inside it.
        ASSERT_GT(fs::file_size(File()), 40000u);
    }

private:
    prefs_test::TempFolder m_folder;
};

TEST_F(FileStore, ValuesSurviveReopeningAndTheFileUsesWal) {
    ASSERT_TRUE(PlayerPrefs::UseFile(Dir()));
    PlayerPrefs::SetInt("Gold_", 10000);
    PlayerPrefs::SetFloat("Volume", 0.25f);
    PlayerPrefs::SetString("Name", "Ada's \"game\"");
    PlayerPrefs::SetInt("Deleted", 1);
    PlayerPrefs::DeleteKey("Deleted");
    PlayerPrefs::UseMemory();

    // WAL mode is recorded in the database file itself, so a separate connection sees it after the
    // store has closed.
    EXPECT_EQ(QueryDirect(File(), "PRAGMA journal_mode"), "wal");
    ASSERT_TRUE(PlayerPrefs::UseFile(Dir()));
    EXPECT_EQ(PlayerPrefs::GetInt("Gold_"), 10000);
    EXPECT_EQ(PlayerPrefs::GetFloat("Volume"), 0.25f);
    EXPECT_EQ(PlayerPrefs::GetString("Name"), "Ada's \"game\"");
    EXPECT_FALSE(PlayerPrefs::HasKey("Deleted"));
    EXPECT_TRUE(MovedAside(Dir()).empty());
    EXPECT_FALSE(Log::Contains("preference store"));
}

TEST_F(FileStore, AWriteOfTheValueAKeyAlreadyHoldsCommitsNothing) {
    ASSERT_TRUE(PlayerPrefs::UseFile(Dir()));
    PlayerPrefs::SetFloat("_Music", 0.5f);
    PlayerPrefs::SetInt("_Level", 3);
    const fs::path wal = Dir() / "prefs.sqlite-wal";
    // A commit in WAL mode appends to this file, so an unchanged size shows that nothing was
    // committed. The size is taken after the first two writes, when the journal already exists.
    const auto before = fs::file_size(wal);
    PlayerPrefs::SetFloat("_Music", 0.5f);
    PlayerPrefs::SetInt("_Level", 3);
    EXPECT_EQ(fs::file_size(wal), before) << "nothing new in the journal";
    PlayerPrefs::SetString("_Level", "3"); // the same text as another kind is another value
    PlayerPrefs::SetFloat("_Music", 0.25f);
    EXPECT_GT(fs::file_size(wal), before);
    PlayerPrefs::UseMemory();
    ASSERT_TRUE(PlayerPrefs::UseFile(Dir()));
    EXPECT_EQ(PlayerPrefs::GetFloat("_Music"), 0.25f);
    EXPECT_EQ(PlayerPrefs::GetString("_Level"), "3");
}

// A value of the wrong kind or range for an int key read silently as 0 or as a truncated number.
TEST_F(FileStore, AnIntKeyHoldingTextOrAnOutOfRangeNumberIsNamedAndReadsTheDefault) {
    ASSERT_TRUE(PlayerPrefs::UseFile(Dir()));
    PlayerPrefs::SetInt("Gold_", 1);
    PlayerPrefs::UseMemory();
    // Each row is an SQL literal, with the text the log should show for it. 1099511627776 is 2^40,
    // whose low 32 bits are all zero, so cutting it to an int would give 0; -2147483649 is one
    // below the smallest int and would wrap to 2147483647. The default of 77 cannot be mistaken
    // for either.
    struct Case {
        const char* row;
        const char* shown;
    } cases[] = {{"'lots'", "\"lots\""}, {"1099511627776", "1099511627776"}, {"-2147483649", "-2147483649"},
                 {"2.5", "2.5"}, {"NULL", "nothing"}};
    for (const Case& c : cases) {
        // The row is pasted in without quotes so that SQLite stores it with its own type; only
        // 'lots' brings quotes and becomes text.
        ExecDirect(File(), ("UPDATE prefs SET value = " + std::string(c.row) + " WHERE key = 'Gold_'").c_str());
        ASSERT_TRUE(PlayerPrefs::UseFile(Dir()));
        // Cleared after opening, so the line looked for next comes from GetInt and not from an
        // earlier round.
        Log::Clear();
        EXPECT_EQ(PlayerPrefs::GetInt("Gold_", 77), 77) << c.row;
        EXPECT_TRUE(Log::Contains("\"Gold_\" holds " + std::string(c.shown))) << c.row;
        PlayerPrefs::UseMemory();
    }
    ExecDirect(File(), "UPDATE prefs SET value = 2147483647 WHERE key = 'Gold_'");
    ASSERT_TRUE(PlayerPrefs::UseFile(Dir()));
    EXPECT_EQ(PlayerPrefs::GetInt("Gold_"), 2147483647) << "the largest int still reads";
    PlayerPrefs::SetString("Name", "Ada");
    Log::Clear();
    EXPECT_EQ(PlayerPrefs::GetInt("Name", 5), 5);
    EXPECT_TRUE(Log::Contains("\"Name\" holds a text, not a whole number")) << "a key of another kind is named too";
}

TEST_F(FileStore, MissingDataFolderIsCreated) {
    // Three levels are missing here, so creating just the last folder would not be enough.
    fs::path nested = Dir() / "a" / "b" / "linkmoji";
    ASSERT_TRUE(PlayerPrefs::UseFile(nested));
    PlayerPrefs::SetInt("Gold_", 3);
    EXPECT_TRUE(fs::is_regular_file(nested / "prefs.sqlite"));
}

TEST_F(FileStore, KilledRightAfterAWriteLosesNothing) {
    // The parent has not opened the store yet, which matters because an SQLite connection must not
    // be carried across a fork.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child leaves by _exit so that it never returns into the test runner and runs the
        // remaining tests a second time.
        if (!PlayerPrefs::UseFile(Dir())) _exit(2);
        for (int i = 1; i <= 50; ++i) PlayerPrefs::SetInt("Gold_", i);
        PlayerPrefs::SetFloat("Volume", 0.5f);
        PlayerPrefs::SetString("LastWrite", "just before the kill");
        // SIGKILL cannot be caught, so no destructor or close runs and only what the writes had
        // already handed to the system can be found again.
        raise(SIGKILL);
        _exit(3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;
    EXPECT_TRUE(fs::exists(Dir() / "prefs.sqlite-wal")) << "the kill should have left an unmerged journal";

    ASSERT_TRUE(PlayerPrefs::UseFile(Dir()));
    EXPECT_EQ(PlayerPrefs::GetInt("Gold_"), 50);
    EXPECT_EQ(PlayerPrefs::GetFloat("Volume"), 0.5f);
    EXPECT_EQ(PlayerPrefs::GetString("LastWrite"), "just before the kill");
    EXPECT_TRUE(MovedAside(Dir()).empty());
}

// Writes held together are one commit: a kill once the scope has ended keeps every one of them
// (also across a batch nested inside), a kill inside it keeps none, and never a part.
TEST_F(FileStore, WritesHeldTogetherSurviveAKillAllOrNone) {
    struct Case {
        const char* name;
        bool killInside;
    } cases[] = {{"killed after the scope", false}, {"killed inside the scope", true}};
    for (const Case& c : cases) {
        ASSERT_TRUE(PlayerPrefs::UseFile(Dir()));
        // Clears what the previous round kept. Otherwise Session, Launches2 and Id from the first
        // case would still be there in the second, which expects them to be absent.
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetInt("Launches", 4);
        // Closes the parent's connection before the fork, so the child opens one of its own.
        PlayerPrefs::UseMemory();
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            if (!PlayerPrefs::UseFile(Dir())) _exit(2);
            {
                PlayerPrefs::Together together;
                PlayerPrefs::SetInt("Launches", PlayerPrefs::GetInt("Launches") + 1);
                // Apply is a batch in itself. If it committed on its own here, the kill inside the
                // scope would leave Session and Launches2 behind.
                PlayerPrefs::Apply({{"Session", engine::PrefValue(7)}, {"Launches2", engine::PrefValue(1)}});
                PlayerPrefs::SetString("Id", "abc");
                if (c.killInside) raise(SIGKILL);
            }
            // Reached only when the kill is not inside the scope; by then the scope has ended and
            // its commit must already be in the file.
            raise(SIGKILL);
            _exit(3);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << c.name << ": child status " << status;

        ASSERT_TRUE(PlayerPrefs::UseFile(Dir()));
        const bool kept = !c.killInside;
        // Launches starts at 4, so a kept batch gives 4 + 1 = 5 and a lost one leaves 4. The other
        // keys fall back to their defaults when the batch is lost.
        EXPECT_EQ(PlayerPrefs::GetInt("Launches"), kept ? 5 : 4) << c.name;
        EXPECT_EQ(PlayerPrefs::GetInt("Session"), kept ? 7 : 0) << c.name;
        EXPECT_EQ(PlayerPrefs::HasKey("Launches2"), kept) << c.name;
        EXPECT_EQ(PlayerPrefs::GetString("Id"), kept ? "abc" : "") << c.name;
        PlayerPrefs::UseMemory();
    }
}

TEST_F(FileStore, FailedWriteOnAFullDiskIsLoggedAndTheStoreGoesOn) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // A file size limit makes the file system refuse to grow the journal, as a full disk would.
        signal(SIGXFSZ, SIG_IGN);
        // The child ends with _exit, so the declaration is only there to keep the rule quiet.
        testing_support::AllowedError refused("cannot save \"Big\"");
        if (!PlayerPrefs::UseFile(Dir())) _exit(2);
        PlayerPrefs::SetInt("Before", 1);
        // 256 KiB leaves room for the small writes but not for the 4 MiB value. The limit holds
        // for this process only, so the parent can reopen the store freely. With SIGXFSZ ignored,
        // a write past the limit returns an error instead of killing the child.
        rlimit limit{256 * 1024, 256 * 1024};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(3);
        PlayerPrefs::SetString("Big", std::string(4 * 1024 * 1024, 'b'));
        // Each check has its own exit code, so the status the parent prints tells which one
        // failed.
        if (Log::Count("preference store: cannot save \"Big\" in " + File().string()) != 1) _exit(4);
        // A value that could not be saved must not be readable from memory either, or it would
        // vanish at the next start.
        if (PlayerPrefs::HasKey("Big")) _exit(5);
        PlayerPrefs::SetInt("After", 2);
        if (PlayerPrefs::GetInt("After") != 2) _exit(6);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "child died with status " << status;
    ASSERT_EQ(WEXITSTATUS(status), 0) << "failed check in the child";

    // Reopening in the parent shows what really reached the file: the writes on both sides of the
    // failed one, and no part of that one.
    ASSERT_TRUE(PlayerPrefs::UseFile(Dir()));
    EXPECT_EQ(PlayerPrefs::GetInt("Before"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("After"), 2);
    EXPECT_FALSE(PlayerPrefs::HasKey("Big"));
}

// One way to spoil the store's file. The function gets the fixture so that it can fill a sound
// store first and then damage it.
struct Damage {
    const char* name;
    std::function<void(FileStore&, const fs::path& file)> make;
};

// GoogleTest finds this by argument type and prints the case's name in place of the raw bytes of
// the struct.
void PrintTo(const Damage& damage, std::ostream* os) { *os << damage.name; }

class DamagedFile : public FileStore, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedFile, IsMovedAsideWithOneLogLineAndTheStoreStartsFresh) {
    GetParam().make(*this, File());
    // An ASSERT that fails while the damage is made only leaves that helper, so the test has to
    // stop itself here.
    if (HasFatalFailure()) return;
    // Stays empty when a folder stands in the file's place, and the byte comparison below is then
    // skipped.
    std::string original = fs::is_regular_file(File()) ? ReadBytes(File()) : "";
    bool hadWal = fs::exists(Dir() / "prefs.sqlite-wal");
    std::string originalWal = hadWal ? ReadBytes(Dir() / "prefs.sqlite-wal") : "";

    // Held in an optional so that it can be ended by hand before the second open, which should
    // find nothing damaged.
    std::optional<testing_support::ExpectedError> damaged;
    damaged.emplace("is damaged", 1);
    auto result = PlayerPrefs::UseFile(Dir());
    ASSERT_TRUE(result) << result.error;

    auto moved = MovedAside(Dir());
    ASSERT_FALSE(moved.empty());
    // The database sorts ahead of its journal, so the first entry is the main file.
    fs::path movedMain = moved.front();
    if (!original.empty()) {
        EXPECT_EQ(ReadBytes(movedMain), original) << "moved as found, not rewritten";
    }
    if (hadWal) {
        ASSERT_TRUE(fs::exists(movedMain.string() + "-wal"));
        EXPECT_EQ(ReadBytes(movedMain.string() + "-wal"), originalWal);
    }
    // The three counts look for different parts of the message: the complaint, the file it is
    // about and the place it was moved to. Each may appear once only.
    EXPECT_EQ(Log::Count("is damaged"), 1);
    EXPECT_EQ(Log::Count("preference store: " + File().string()), 1);
    EXPECT_EQ(Log::Count("moved it to " + movedMain.string() + " and started fresh"), 1);

    damaged.reset();
    EXPECT_FALSE(PlayerPrefs::HasKey("Gold_")) << "nothing of the damaged file is kept";
    PlayerPrefs::SetInt("Gold_", 42);
    PlayerPrefs::UseMemory();
    Log::Clear();
    ASSERT_TRUE(PlayerPrefs::UseFile(Dir()));
    EXPECT_EQ(PlayerPrefs::GetInt("Gold_"), 42);
    EXPECT_FALSE(Log::Contains("is damaged")) << "the fresh store is sound";
}

const Damage kDamages[] = {
    {"GarbageBytesWithJournal",
     [](FileStore&, const fs::path& file) {
         WriteBytes(file, RandomBytes(8192));
         WriteBytes(file.string() + "-wal", RandomBytes(4096));
     }},
    {"TextFile", [](FileStore&, const fs::path& file) { WriteBytes(file, "Gold_=5000\nHint_=5\n"); }},
    {"TruncatedDatabase",
     [](FileStore& store, const fs::path& file) {
         store.FillStore();
         // The header survives and still describes the full database, so the loss shows only when
         // the size or the missing pages are looked at.
         fs::resize_file(file, fs::file_size(file) / 2);
     }},
    {"TruncatedInsideTheHeader",
     [](FileStore& store, const fs::path& file) {
         store.FillStore();
         // An SQLite header is 100 bytes long, so 60 bytes is not even a whole header.
         fs::resize_file(file, 60);
     }},
    {"CorruptPages",
     [](FileStore& store, const fs::path& file) {
         store.FillStore();
         std::string bytes = ReadBytes(file);
         std::string noise = RandomBytes(3 * 4096);
         // Overwrites bytes 4196 to 16483 and leaves the header alone, so the file still looks
         // like a database from its start. The noise replaces as many bytes as it brings, so the
         // file size does not give the damage away.
         bytes.replace(4096 + 100, noise.size(), noise);
         WriteBytes(file, bytes);
     }},
    {"DatabaseOfAnotherProgram",
     [](FileStore&, const fs::path& file) {
         // A perfectly sound database, but without the prefs table, so a check of SQLite's own
         // structure would find nothing wrong.
         ExecDirect(file, "CREATE TABLE scores (name TEXT, points INTEGER); INSERT INTO scores VALUES ('Gold_', 5);");
     }},
    {"OurIdButAnotherTable",
     [](FileStore&, const fs::path& file) {
         // The table has the expected name, but its columns are name and number where the store
         // uses key and value. Only a look at the columns tells them apart.
         ExecDirect(file, "PRAGMA application_id=1280133712; PRAGMA user_version=1;"
                          "CREATE TABLE prefs (name TEXT, number INTEGER); INSERT INTO prefs VALUES ('Gold_', 5);");
     }},
    {"FolderInItsPlace", [](FileStore&, const fs::path& file) { fs::create_directory(file); }},
};

// The case name becomes part of the test name, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, DamagedFile, testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileStore, DamageFoundTwiceInOneSecondKeepsBothCopies) {
    testing_support::ExpectedError damaged("is damaged", 2);
    WriteBytes(File(), "first");
    ASSERT_TRUE(PlayerPrefs::UseFile(Dir()));
    PlayerPrefs::UseMemory();
    // The fresh store keeps its journal at close; the second damage replaces the whole set.
    fs::remove(Dir() / "prefs.sqlite-wal");
    // A journal left beside the new file would be moved aside with it and add to the count of two
    // below.
    fs::remove(Dir() / "prefs.sqlite-shm");
    WriteBytes(File(), "second");
    ASSERT_TRUE(PlayerPrefs::UseFile(Dir()));

    auto moved = MovedAside(Dir());
    ASSERT_EQ(moved.size(), 2u);
    std::vector<std::string> contents{ReadBytes(moved[0]), ReadBytes(moved[1])};
    // Sorted because the test does not depend on which of the two copies gets the name that sorts
    // first.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first", "second"}));
}

TEST_F(FileStore, StoreOfANewerVersionIsRefusedAndKept) {
    ASSERT_TRUE(PlayerPrefs::UseFile(Dir()));
    PlayerPrefs::SetInt("Gold_", 9);
    PlayerPrefs::UseMemory();
    // Changes only the version number. The data stays sound, so a refusal can come from nothing
    // else.
    ExecDirect(File(), "PRAGMA user_version=2;");
    testing_support::ExpectedError refused("written by a newer version of the game", 1);

    auto result = PlayerPrefs::UseFile(Dir());
    EXPECT_FALSE(result);
    EXPECT_NE(result.error.find("newer version"), std::string::npos) << result.error;
    // A newer store is not a damaged one: it must stay where it is, so that the newer game can
    // still read it.
    EXPECT_TRUE(MovedAside(Dir()).empty());
    EXPECT_EQ(QueryDirect(File(), "SELECT value FROM prefs WHERE key = 'Gold_'"), "9");
}

// One place the store cannot write to. Cases marked needsPermissions rely on permission bits and
// are skipped for root.
struct Unwritable {
    const char* name;
    bool needsPermissions;
    // Returns the data folder to open.
    std::function<fs::path(FileStore&, const fs::path& dir)> make;
};

void PrintTo(const Unwritable& unwritable, std::ostream* os) { *os << unwritable.name; }

class UnwritableFolder : public FileStore, public testing::WithParamInterface<Unwritable> {};

TEST_P(UnwritableFolder, GivesOneClearErrorAndTheStoreStaysUsableInMemory) {
    if (GetParam().needsPermissions && geteuid() == 0) GTEST_SKIP() << "root ignores permission bits";
    fs::path folder = GetParam().make(*this, Dir());
    if (HasFatalFailure()) return;

    testing_support::ExpectedError refused("preference store: cannot write to " + folder.string(), 1);
    auto result = PlayerPrefs::UseFile(folder);
    ASSERT_FALSE(result);
    std::string prefix = "preference store: cannot write to " + folder.string() + ": ";
    EXPECT_TRUE(result.error.starts_with(prefix)) << result.error;
    // The message must go on after the fixed prefix; the wording is left open because the reason
    // differs from case to case.
    EXPECT_GT(result.error.size(), prefix.size()) << "names the reason";
    EXPECT_EQ(Log::Count(result.error), 1);
    EXPECT_TRUE(MovedAside(Dir()).empty());

    // An empty path shows that no file is in use, so the write and read that follow are served
    // from memory.
    EXPECT_TRUE(PlayerPrefs::FilePath().empty());
    PlayerPrefs::SetInt("Gold_", 4);
    EXPECT_EQ(PlayerPrefs::GetInt("Gold_"), 4);
}

const Unwritable kUnwritables[] = {
    {"FolderUnderARegularFile", false,
     [](FileStore&, const fs::path& dir) {
         WriteBytes(dir / "plain-file", "x");
         // No folder can be made beneath a regular file, whoever asks, so this case works for root
         // too.
         return dir / "plain-file" / "linkmoji";
     }},
    {"ReadOnlyFolder", true,
     [](FileStore&, const fs::path& dir) {
         fs::create_directory(dir / "locked");
         // Read and execute let the folder be listed and entered, but without write no file can be
         // created in it.
         fs::permissions(dir / "locked", fs::perms::owner_read | fs::perms::owner_exec);
         return dir / "locked";
     }},
    {"ReadOnlyStoreFile", true,
     [](FileStore& store, const fs::path& dir) {
         // EXPECT and not ASSERT, because ASSERT returns without a value and this function has to
         // return a path.
         EXPECT_TRUE(PlayerPrefs::UseFile(dir));
         PlayerPrefs::SetInt("Gold_", 1);
         PlayerPrefs::UseMemory();
         // Only the database file is locked; the folder stays writable, so being able to create
         // files there is not enough to open the store.
         fs::permissions(dir / "prefs.sqlite", fs::perms::owner_read);
         return dir;
     }},
};

INSTANTIATE_TEST_SUITE_P(Kinds, UnwritableFolder, testing::ValuesIn(kUnwritables),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
