#include "engine/prefs/sqlite_prefs_backend.hpp"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <limits>
#include <system_error>
#include <unistd.h>

#include <sqlite3.h>

#include "engine/core/log.hpp"
#include "engine/prefs/data_folder.hpp"
#include "engine/prefs/store_medium.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Marks the file as ours in its header, so a database of another program is told apart from a new one.
constexpr int kApplicationId = 0x4C4D4A50;
constexpr int kSchemaVersion = 1;
// Our transactions take microseconds; a lock held longer than this belongs to someone stuck, and the
// frame loop should not wait on it.
constexpr int kBusyTimeoutMs = 1000;
// Each launch reads the journal through when it opens the store (it is no longer merged and removed
// at close), before its first frame: 256 pages took about 0.4 ms of that, 32 pages (128 KiB) take
// a tenth. The merge this brings on (one more sync of the file, about one launch in ten) comes
// with a commit, and every commit of a launch now comes after its first frame.
constexpr int kJournalPagesBeforeMerge = 32;

bool EqualsIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower((unsigned char)x) == std::tolower((unsigned char)y);
           });
}

// These numbers are stored in the `kind` column; changing one makes existing rows read back as
// another kind.
enum Kind { kKindInt = 0, kKindFloat = 1, kKindString = 2 };

// Damaged is the one status that lets Open move the file aside; ReadOnly and Failed leave it in
// place.
enum class Status { Ok, Damaged, ReadOnly, Failed };

// The handle is set only together with Status::Ok, and the receiver must close it; for the other
// statuses Result has already closed it.
struct Opened {
    sqlite3* db = nullptr;
    Status status = Status::Ok;
    std::string reason;
    bool fresh = false;
};

Opened Result(sqlite3* db, Status status, std::string reason) {
    if (db) sqlite3_close_v2(db);
    return Opened{nullptr, status, std::move(reason), false};
}

Opened Classified(sqlite3* db, int rc) {
    // Extended codes carry the primary one in their low byte: SQLITE_CORRUPT_VTAB is 267, and 267
    // & 0xff gives 11, SQLITE_CORRUPT. Unmasked, it would count as Failed.
    int primary = rc & 0xff;
    std::string reason = sqlite3_errmsg(db);
    Status status = (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT) ? Status::Damaged : Status::Failed;
    return Result(db, status, std::move(reason));
}

// Runs fixed SQL that yields one row; the first column as integer or text.
int QueryOne(sqlite3* db, const char* sql, long long* number, std::string* text) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(statement);
        if (rc == SQLITE_ROW) {
            if (number) *number = sqlite3_column_int64(statement, 0);
            if (text) {
                const unsigned char* t = sqlite3_column_text(statement, 0);
                *text = t ? reinterpret_cast<const char*>(t) : "";
            }
            rc = SQLITE_OK;
        } else if (rc == SQLITE_DONE) {
            rc = SQLITE_OK;
        }
    }
    sqlite3_finalize(statement);
    return rc;
}

// Compares column names and their order, not their types. A missing table yields no rows, so the
// count stays 0 and the answer is false.
bool PrefsTableHasOurShape(sqlite3* db) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA table_info(prefs)", -1, &statement, nullptr) != SQLITE_OK) return false;
    const char* expected[] = {"key", "kind", "value"};
    size_t column = 0;
    bool matches = true;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        const unsigned char* name = sqlite3_column_text(statement, 1);
        if (column >= 3 || !name || std::strcmp(reinterpret_cast<const char*>(name), expected[column]) != 0)
            matches = false;
        ++column;
    }
    sqlite3_finalize(statement);
    return matches && column == 3;
}

// The check's findings come as several lines; the log line stays one line and short.
std::string OneLine(std::string text) {
    constexpr size_t kLongest = 160;
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    if (text.size() > kLongest) text = text.substr(0, kLongest) + "...";
    return text;
}

// Opens the file without changing it, and says whether it is a sound store of ours, a new empty one,
// damaged, or unusable for a reason that moving it aside would not cure (locks, a full disk, ...).
Opened OpenChecked(const fs::path& file) {
    std::error_code ec;
    bool existed = fs::exists(file, ec);
    if (existed && !fs::is_regular_file(file, ec)) return Result(nullptr, Status::Damaged, "not a regular file");

    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                             nullptr);
    if (rc != SQLITE_OK) {
        std::string reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        if ((rc & 0xff) == SQLITE_CANTOPEN && existed) {
            int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
            int openErrno = errno;
            if (fd >= 0) ::close(fd);
            if (fd < 0 && openErrno == EACCES) return Result(db, Status::Damaged, "cannot be read: " + std::string(std::strerror(openErrno)));
        }
        return Result(db, Status::Failed, reason);
    }
    sqlite3_extended_result_codes(db, 1);
    // A damaged file is moved aside as found: closing must not fold its -wal into it. A sound one
    // keeps its -wal at close too: merged and removed there, the journal would be made again by
    // the next launch's first write, which costs that write two more disk syncs (the new file's
    // header and its folder entry) before the game's first frame. Committed frames in the kept
    // journal are as safe as in the file; SQLite merges them once there are enough of them.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    if (sqlite3_db_readonly(db, "main") == 1) return Result(db, Status::ReadOnly, "");

    std::string verdict;
    rc = QueryOne(db, "PRAGMA quick_check", nullptr, &verdict);
    if (rc != SQLITE_OK) return Classified(db, rc);
    if (verdict != "ok") return Result(db, Status::Damaged, OneLine(verdict));

    long long tables = 0, applicationId = 0, version = 0;
    if ((rc = QueryOne(db, "SELECT count(*) FROM sqlite_schema", &tables, nullptr)) != SQLITE_OK ||
        (rc = QueryOne(db, "PRAGMA application_id", &applicationId, nullptr)) != SQLITE_OK ||
        (rc = QueryOne(db, "PRAGMA user_version", &version, nullptr)) != SQLITE_OK)
        return Classified(db, rc);

    Opened opened{db, Status::Ok, "", false};
    if (tables == 0 && applicationId == 0 && version == 0) {
        opened.fresh = true;
    } else if (applicationId != kApplicationId) {
        return Result(db, Status::Damaged, "a database of another program");
    } else if (version > kSchemaVersion) {
        // Moving it aside would throw away progress that a newer build saved; refuse instead.
        return Result(db, Status::Failed, "written by a newer version of the game (store version " +
                                              std::to_string(version) + ")");
    } else if (version != kSchemaVersion || !PrefsTableHasOurShape(db)) {
        return Result(db, Status::Damaged, "preference table missing or of another shape");
    }

    std::string mode;
    const std::string wanted = StoreMedium::JournalMode();
    if ((rc = QueryOne(db, ("PRAGMA journal_mode=" + wanted).c_str(), nullptr, &mode)) != SQLITE_OK)
        return Classified(db, rc);
    if (!EqualsIgnoringCase(mode, wanted))
        Log::Warning("preference store: " + file.string() + " cannot use a " + wanted + " journal, using " + mode);
    // Every commit, the autocommitted single writes included, tells the medium (the browser's
    // storage writes its copy back after it).
    sqlite3_commit_hook(db, [](void*) { StoreMedium::Committed(); return 0; }, nullptr);
    // FULL syncs the WAL at each commit: a write survives a power cut, not only a killed process.
    if ((rc = sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr)) != SQLITE_OK)
        return Classified(db, rc);
    sqlite3_wal_autocheckpoint(db, kJournalPagesBeforeMerge);
    if (opened.fresh) {
        const std::string create = "BEGIN IMMEDIATE;"
                                   "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL,"
                                   " kind INTEGER NOT NULL, value) WITHOUT ROWID;"
                                   "PRAGMA application_id=" + std::to_string(kApplicationId) + ";"
                                   "PRAGMA user_version=" + std::to_string(kSchemaVersion) + ";"
                                   "COMMIT;";
        if ((rc = sqlite3_exec(db, create.c_str(), nullptr, nullptr, nullptr)) != SQLITE_OK)
            return Classified(db, rc);
    }
    return opened;
}

std::string UtcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

// Checks the companions too, because rename would replace an older set's files. symlink_status
// looks at the link itself, so a dangling link also counts as taken.
bool ExistsAny(const std::string& base) {
    std::error_code ec;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        if (fs::exists(fs::symlink_status(base + suffix, ec))) return true;
    return false;
}

// Renames the file and its companions, keeping their pairing so the set can still be opened together.
// Returns the new name of the main file, or sets `error`.
std::optional<fs::path> MoveAside(const fs::path& file, std::string& error) {
    std::string base = file.string() + ".damaged-" + UtcStamp();
    std::string target = base;
    // Two files moved within one second share a stamp, so the second gets "-2" and a third "-3".
    for (int n = 2; ExistsAny(target); ++n) target = base + "-" + std::to_string(n);

    std::error_code ec;
    fs::rename(file, target, ec);
    if (ec) {
        error = ec.message();
        return std::nullopt;
    }
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        fs::path companion = file.string() + suffix;
        if (!fs::exists(fs::symlink_status(companion, ec))) continue;
        // SQLite finds companions by appending these suffixes to the database name, so the suffix
        // must stay at the very end, after the stamp.
        fs::rename(companion, target + suffix, ec);
        // A -wal left behind cannot leak into the new store: its salts do not match the new file.
        if (ec) Log::Warning("preference store: cannot move " + companion.string() + " aside: " + ec.message());
    }
    return fs::path(target);
}

// Control characters become question marks to keep the message on one line: a, newline, b is shown
// as "a?b". Bytes from 0x80 up pass unchanged, so UTF-8 letters stay readable.
std::string Quoted(std::string_view key) {
    constexpr size_t kShown = 60;
    std::string text = "\"";
    for (size_t i = 0; i < key.size() && i < kShown; ++i) {
        unsigned char c = static_cast<unsigned char>(key[i]);
        text += (c < 0x20 || c == 0x7f) ? '?' : char(c);
    }
    if (key.size() > kShown) text += "...";
    return text + "\"";
}

// A default-made string_view has a null pointer, which SQLite would bind as NULL instead of empty
// text. NULL breaks the key's NOT NULL rule on writing and matches no row on reading.
const char* NonNull(std::string_view text) { return text.data() ? text.data() : ""; }

// A stored value as it reads in a message: short, one line.
std::string Shown(sqlite3_stmt* statement) {
    if (sqlite3_column_type(statement, 1) == SQLITE_NULL) return "nothing";
    const unsigned char* text = sqlite3_column_text(statement, 1);
    std::string shown = text ? reinterpret_cast<const char*>(text) : "";
    if (shown.size() > 40) shown = shown.substr(0, 40) + "...";
    return sqlite3_column_type(statement, 1) == SQLITE_TEXT ? "\"" + shown + "\"" : shown;
}

} // namespace

void SqlitePrefsBackend::Finalizer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

std::unique_ptr<SqlitePrefsBackend> SqlitePrefsBackend::Open(const fs::path& dataDir, std::string& error) {
    auto fail = [&](std::string message) {
        error = std::move(message);
        Log::Error(error);
        return nullptr;
    };
    if (auto reason = DataFolder::EnsureWritable(dataDir))
        return fail("preference store: cannot write to " + dataDir.string() + ": " + *reason);

    fs::path file = dataDir / kFileName;
    Opened opened = OpenChecked(file);
    if (opened.status == Status::Damaged) {
        std::string moveError;
        auto moved = MoveAside(file, moveError);
        if (!moved)
            return fail("preference store: " + file.string() + " is damaged (" + opened.reason +
                        ") and cannot be moved aside: " + moveError);
        Log::Error("preference store: " + file.string() + " is damaged (" + opened.reason + "); moved it to " +
                   moved->string() + " and started fresh");
        // The path is free now, so this creates a new file. If that is damaged too, the switch
        // below gives up instead of moving again.
        opened = OpenChecked(file);
    }
    switch (opened.status) {
    case Status::Ok: break;
    case Status::ReadOnly:
        return fail("preference store: cannot write to " + dataDir.string() + ": " + kFileName + " is read-only");
    case Status::Damaged:
    case Status::Failed: return fail("preference store: cannot open " + file.string() + ": " + opened.reason);
    }

    std::unique_ptr<SqlitePrefsBackend> backend(new SqlitePrefsBackend(opened.db, file));
    std::string prepareError;
    if (!backend->Prepare(prepareError))
        return fail("preference store: cannot open " + file.string() + ": " + prepareError);
    return backend;
}

// Takes over the connection but leaves the statements null; Prepare must succeed before the other
// methods use them.
SqlitePrefsBackend::SqlitePrefsBackend(sqlite3* db, fs::path path) : m_db(db), m_path(std::move(path)) {}

SqlitePrefsBackend::~SqlitePrefsBackend() {
    // Closed while writes are held together: they were made, so they are kept.
    if (m_togetherDepth > 0 && !sqlite3_get_autocommit(m_db) &&
        sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
        Fail("save the values written together");
    m_write.reset();
    m_read.reset();
    m_has.reset();
    m_remove.reset();
    m_removeAll.reset();
    sqlite3_close_v2(m_db);
}

bool SqlitePrefsBackend::Prepare(std::string& error) {
    struct Entry {
        Statement* statement;
        const char* sql;
    };
    const Entry entries[] = {
        {&m_write, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)"},
        {&m_read, "SELECT kind, value FROM prefs WHERE key = ?1"},
        {&m_has, "SELECT 1 FROM prefs WHERE key = ?1"},
        {&m_remove, "DELETE FROM prefs WHERE key = ?1"},
        {&m_removeAll, "DELETE FROM prefs"},
    };
    for (const Entry& entry : entries) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v3(m_db, entry.sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK) {
            error = sqlite3_errmsg(m_db);
            return false;
        }
        entry.statement->reset(statement);
    }
    return true;
}

// Appends the connection's latest error, so call it before other work on m_db. The sqlite3_reset
// in Store and Erase does no harm, since it keeps the failed step's error.
void SqlitePrefsBackend::Fail(const std::string& what) {
    Log::Error("preference store: cannot " + what + " in " + m_path.string() + ": " + sqlite3_errmsg(m_db));
}

namespace {
// SQLITE_STATIC means the key is not copied, so its bytes must stay valid until the caller clears
// the bindings. The statement must be in its reset state, or SQLite refuses the binding.
void BindKey(sqlite3_stmt* statement, std::string_view key) {
    sqlite3_bind_text64(statement, 1, NonNull(key), key.size(), SQLITE_STATIC, SQLITE_UTF8);
}
} // namespace

void SqlitePrefsBackend::Write(std::string_view key, const PrefValue& value) {
    // A write of what the key already holds changes nothing on disk; skipping it spares a synced
    // commit (the game writes several settings back unchanged at every launch).
    if (Read(key) == value) return;
    if (!Store(key, value)) Fail("save " + Quoted(key));
}

// Returns false instead of logging, so that Write and Apply can each word the failure. Replacing
// the whole row changes a key's kind together with its value.
bool SqlitePrefsBackend::Store(std::string_view key, const PrefValue& value) {
    sqlite3_stmt* statement = m_write.get();
    BindKey(statement, key);
    if (const int* i = std::get_if<int>(&value)) {
        sqlite3_bind_int(statement, 2, kKindInt);
        sqlite3_bind_int(statement, 3, *i);
    } else if (const float* f = std::get_if<float>(&value)) {
        sqlite3_bind_int(statement, 2, kKindFloat);
        // SQLite turns a bound NaN into NULL; binding NULL ourselves keeps that explicit and readable.
        if (std::isnan(*f))
            sqlite3_bind_null(statement, 3);
        else
            sqlite3_bind_double(statement, 3, *f);
    } else {
        const std::string& s = std::get<std::string>(value);
        sqlite3_bind_int(statement, 2, kKindString);
        sqlite3_bind_text64(statement, 3, s.c_str(), s.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    const bool done = sqlite3_step(statement) == SQLITE_DONE;
    // Reset readies the statement for the next call, and clearing drops the pointers into key and
    // value, which may be gone by then.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return done;
}

std::optional<PrefValue> SqlitePrefsBackend::Read(std::string_view key) {
    sqlite3_stmt* statement = m_read.get();
    BindKey(statement, key);
    std::optional<PrefValue> result;
    int rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW) {
        switch (sqlite3_column_int(statement, 0)) {
        case kKindInt: {
            // Only we write this file, but a hand-edited or damaged row must not read as a truncated
            // number: an int key holds a whole number in the int range, or it reads as missing.
            const long long number = sqlite3_column_int64(statement, 1);
            // Compared as 64-bit before narrowing: 3000000000 exceeds 2147483647, so it is logged
            // and the result stays empty.
            if (sqlite3_column_type(statement, 1) == SQLITE_INTEGER && number >= std::numeric_limits<int>::min() &&
                number <= std::numeric_limits<int>::max())
                result = int(number);
            else
                Log::Warning("preference store: " + Quoted(key) + " holds " + OneLine(Shown(statement)) +
                             ", not a whole number the game can use; reading the default");
            break;
        }
        case kKindFloat:
            // The counterpart of Store, which writes NaN as NULL. Other floats went in as doubles,
            // which hold them exactly, so narrowing gives back the same float.
            result = sqlite3_column_type(statement, 1) == SQLITE_NULL
                         ? std::numeric_limits<float>::quiet_NaN()
                         : static_cast<float>(sqlite3_column_double(statement, 1));
            break;
        case kKindString: {
            // The text is fetched before its size, so that column_bytes counts the UTF-8 form just
            // returned. It is copied before the reset below, which invalidates the pointer.
            const unsigned char* text = sqlite3_column_text(statement, 1);
            int size = sqlite3_column_bytes(statement, 1);
            result = text ? std::string(reinterpret_cast<const char*>(text), size_t(size)) : std::string();
            break;
        }
        default: break;
        }
    } else if (rc != SQLITE_DONE) {
        Fail("read " + Quoted(key));
    }
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return result;
}

// Looks for the row without judging its value, so a key can be present here and still give nothing
// from Read, as with an integer out of range. A failed query counts as absent.
bool SqlitePrefsBackend::Has(std::string_view key) {
    sqlite3_stmt* statement = m_has.get();
    BindKey(statement, key);
    int rc = sqlite3_step(statement);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) Fail("read " + Quoted(key));
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return rc == SQLITE_ROW;
}

void SqlitePrefsBackend::Remove(std::string_view key) {
    if (!Erase(key)) Fail("delete " + Quoted(key));
}

// Deleting an absent key also ends in SQLITE_DONE, so it counts as success.
bool SqlitePrefsBackend::Erase(std::string_view key) {
    sqlite3_stmt* statement = m_remove.get();
    BindKey(statement, key);
    const bool done = sqlite3_step(statement) == SQLITE_DONE;
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return done;
}

void SqlitePrefsBackend::RemoveAll() {
    sqlite3_stmt* statement = m_removeAll.get();
    if (sqlite3_step(statement) != SQLITE_DONE) Fail("delete all keys");
    sqlite3_reset(statement);
}

void SqlitePrefsBackend::Apply(std::span<const PrefChange> changes) {
    // Inside a Together the batch is a savepoint of the open transaction: all or none of it still
    // holds, and it is committed with the rest.
    const bool nested = m_togetherDepth > 0;
    if (sqlite3_exec(m_db, nested ? "SAVEPOINT batch" : "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        Fail("start saving " + std::to_string(changes.size()) + " values together");
        return;
    }
    const char* undo = nested ? "ROLLBACK TO batch; RELEASE batch" : "ROLLBACK";
    for (const PrefChange& change : changes) {
        const bool done = change.value ? Store(change.key, *change.value) : Erase(change.key);
        if (!done) {
            // Report the statement's error before the rollback replaces it.
            Fail((change.value ? "save " : "delete ") + Quoted(change.key) + " (none of the " +
                 std::to_string(changes.size()) + " values saved together was kept)");
            sqlite3_exec(m_db, undo, nullptr, nullptr, nullptr);
            return;
        }
    }
    if (sqlite3_exec(m_db, nested ? "RELEASE batch" : "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        Fail("save " + std::to_string(changes.size()) + " values together");
        sqlite3_exec(m_db, undo, nullptr, nullptr, nullptr);
    }
}

void SqlitePrefsBackend::BeginTogether() {
    if (m_togetherDepth++ > 0) return;
    // Without the transaction each write still commits on its own; slower, nothing lost.
    if (sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
        Fail("start saving values together");
}

void SqlitePrefsBackend::EndTogether() {
    if (m_togetherDepth == 0 || --m_togetherDepth > 0) return;
    // A failed write may have ended the transaction already (SQLite rolls back on a full disk),
    // and was logged then; the writes after it committed on their own.
    if (sqlite3_get_autocommit(m_db)) return;
    if (sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        Fail("save the values written together");
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

} // namespace engine
