#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace reliability {

/// What a data folder's store holds, read with SQLite directly (not through the game's store, which
/// would move a damaged file aside and hide the damage).
struct StoreContents {
    bool opened = false;
    std::string integrity;                ///< "ok" for a sound file
    std::map<std::string, long long> ints; ///< the integer keys
    std::map<std::string, std::string> other;
    std::optional<long long> Int(const std::string& key) const {
        auto it = ints.find(key);
        return it == ints.end() ? std::nullopt : std::optional<long long>(it->second);
    }
};

StoreContents ReadStore(const std::filesystem::path& dataDir);
/// Files the game moved aside as damaged.
int DamagedCopies(const std::filesystem::path& dataDir);
/// Runs SQL on the store file (test set-up).
bool ExecOnStore(const std::filesystem::path& dataDir, const std::string& sql);

} // namespace reliability
