#pragma once
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "engine/prefs/prefs_backend.hpp"

namespace engine {

/// Outcome of switching the store to the file backend: ok, or the one-line message to stop with.
struct PrefsOpenResult {
    bool ok = true;
    std::string error;
    explicit operator bool() const { return ok; }
};

/// The player's persistent key-value store of integers, floats and strings. A key holds one kind at
/// a time: reading it as another kind gives the read default. Every write is committed when made;
/// nothing throws, failures are logged. Main thread only. Until a backend is chosen the store lives
/// in memory.
class PlayerPrefs {
public:
    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    /// Stores and deletes several keys as one commit: a kill leaves all of the changes or none.
    static void Apply(std::span<const PrefChange> changes);
    static void Apply(std::initializer_list<PrefChange> changes) {
        Apply(std::span<const PrefChange>(changes.begin(), changes.size()));
    }
    /// While one is alive, the store's writes are committed together when the outermost one ends,
    /// so a few writes made in one go cost one synced commit; a kill keeps all of them or none. For
    /// writes made one right after another on the main thread, never across frames; the one
    /// exception is a launch's own writes, held from its start until its first frame is shown.
    class Together {
    public:
        Together();
        ~Together();
        Together(const Together&) = delete;
        Together& operator=(const Together&) = delete;
    };
    /// Does nothing: each write is already on disk when it returns.
    static void Save() {}

    /// Keeps the store in "prefs.sqlite" in `dataDir` (created when missing). A damaged file is
    /// moved aside and the store starts empty. On failure the store is left in memory, empty, and
    /// the result carries the logged message ("preference store: cannot write to <dir>: <reason>").
    [[nodiscard]] static PrefsOpenResult UseFile(const std::filesystem::path& dataDir);
    /// Keeps the store in memory, empty; the file backend, if any, is closed.
    static void UseMemory();
    /// The store file in use, or empty while the store is in memory.
    static std::filesystem::path FilePath();
};

} // namespace engine
