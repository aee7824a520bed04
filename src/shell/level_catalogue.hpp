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
    /// One message per level record that could not be read (file, record, what was expected);
    /// those levels are left out of their list.
    std::vector<std::string> SkippedLevels;
    /// Every set the picture-set file defines, used by a level or not, by name, so
    /// the whole stock can be audited.
    std::vector<EmojiButtonShowDataScriptable> AllPairs;
    std::vector<EmojiButton3ConnectShowDataScriptable> AllChains;
    std::vector<EmojiButtonMatchShowDataScriptable> AllMatchSets;
    /// One message per defined set that could not be read; no level may use it.
    std::vector<std::string> SkippedSets;

    /// Reads the catalogue under `folder` (relative to the content root). A level record that
    /// cannot be played is logged and left out; a file that cannot be read, or a list with no
    /// playable record, throws engine::ContentError naming the file, the record and what was
    /// expected.
    static LevelCatalogue Load(const std::string& folder = "levels");
};

} // namespace game
