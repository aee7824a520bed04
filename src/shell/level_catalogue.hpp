#pragma once
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "shell/mission_data.hpp"

namespace game {

/// The authored main-mode content, read from content/levels/: pictures (name → emoji), picture
/// sets (pairs, match sets, chains), the level lists and the background colours.
struct LevelCatalogue {
    std::vector<LevelDataScriptable> AllMissionsSet;
    std::vector<LevelDataScriptable> AllRepatingMissionsSet;
    std::vector<engine::Color> AllBackgroundColors;

    /// Reads the catalogue under `folder` (relative to the content root); throws
    /// engine::ContentError naming the file, the record and what was expected.
    static LevelCatalogue Load(const std::string& folder = "levels");
};

} // namespace game
