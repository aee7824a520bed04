/*
 * Reads and changes a store through SQLite itself, so tests can judge what the game left on disk.
 * ReadStore returns default contents when there is no file to open.
 */
#include "store_reader.hpp"

#include <sqlite3.h>

namespace reliability {
namespace fs = std::filesystem;

StoreContents ReadStore(const fs::path& dataDir) {
    StoreContents c;
    const fs::path file = dataDir / "prefs.sqlite";
    if (!fs::exists(file)) return c;
    sqlite3* db = nullptr;
    // Read-write, so a WAL left by a killed process is folded in as the game would find it.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails, and it must still be closed.
        sqlite3_close(db);
        return c;
    }
    sqlite3_busy_timeout(db, 2000);
    // Opening does not prove the file sound, because SQLite reads its content later; integrity
    // tells that.
    c.opened = true;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
        c.integrity = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    sqlite3_finalize(st);
    if (sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &st, nullptr) == SQLITE_OK) {
        while (sqlite3_step(st) == SQLITE_ROW) {
            const std::string key(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), size_t(sqlite3_column_bytes(st, 0)));
            // An integer key holding text, such as "lots", goes to other, so Int finds nothing for
            // it.
            if (sqlite3_column_int(st, 1) == 0 && sqlite3_column_type(st, 2) == SQLITE_INTEGER)
                c.ints[key] = sqlite3_column_int64(st, 2);
            else if (const unsigned char* t = sqlite3_column_text(st, 2))
                c.other[key] = reinterpret_cast<const char*>(t);
        }
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return c;
}

int DamagedCopies(const fs::path& dataDir) {
    int n = 0;
    // With the error code, a missing folder counts as zero copies instead of throwing.
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dataDir, ec))
        if (entry.path().filename().string().starts_with("prefs.sqlite.damaged-")) ++n;
    return n;
}

bool ExecOnStore(const fs::path& dataDir, const std::string& sql) {
    sqlite3* db = nullptr;
    // Unlike ReadStore, this open creates the file when it is absent.
    bool ok = sqlite3_open((dataDir / "prefs.sqlite").c_str(), &db) == SQLITE_OK &&
              sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

} // namespace reliability
