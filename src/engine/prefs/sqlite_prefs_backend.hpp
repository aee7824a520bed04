#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/prefs/prefs_backend.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// Preferences in one SQLite file, "prefs.sqlite" in the data folder (WAL journal, kept between
/// runs). Each write is its own committed transaction (or, inside BeginTogether/EndTogether, part
/// of the one committed at the end), synced before the call returns, so a killed process or a
/// power cut loses nothing already written. Used from the main thread only.
class SqlitePrefsBackend final : public PrefsBackend {
public:
    static constexpr const char* kFileName = "prefs.sqlite";

    /// Opens or creates the store in `dataDir` (created when missing). A damaged file is moved aside
    /// to "prefs.sqlite.damaged-<UTC yyyymmdd-hhmmss>" (with its -wal/-shm/-journal) and the store
    /// starts empty. On failure returns null and sets `error` to the one-line message, also logged.
    static std::unique_ptr<SqlitePrefsBackend> Open(const std::filesystem::path& dataDir, std::string& error);

    ~SqlitePrefsBackend() override;
    SqlitePrefsBackend(const SqlitePrefsBackend&) = delete;
    SqlitePrefsBackend& operator=(const SqlitePrefsBackend&) = delete;

    void Write(std::string_view key, const PrefValue& value) override;
    std::optional<PrefValue> Read(std::string_view key) override;
    bool Has(std::string_view key) override;
    void Remove(std::string_view key) override;
    void RemoveAll() override;
    void Apply(std::span<const PrefChange> changes) override;
    void BeginTogether() override;
    void EndTogether() override;

    const std::filesystem::path& FilePath() const { return m_path; }

private:
    struct Finalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Finalizer>;

    SqlitePrefsBackend(sqlite3* db, std::filesystem::path path);
    bool Prepare(std::string& error);
    void Fail(const std::string& what);
    bool Store(std::string_view key, const PrefValue& value);
    bool Erase(std::string_view key);

    sqlite3* m_db;
    std::filesystem::path m_path;
    Statement m_write, m_read, m_has, m_remove, m_removeAll;
    int m_togetherDepth = 0;
};

} // namespace engine
