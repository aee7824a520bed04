#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

/// The folder that holds the player's files (preferences, analytics log).
class DataFolder {
public:
    /// $XDG_DATA_HOME/linkmoji when XDG_DATA_HOME is an absolute path, else ~/.local/share/linkmoji.
    static std::filesystem::path Default();
    /// Creates the folder and its parents when missing and checks that a file can be created in it.
    /// Returns the reason when the folder is not usable ("Permission denied", "Not a directory").
    static std::optional<std::string> EnsureWritable(const std::filesystem::path& dir);
};

} // namespace engine
