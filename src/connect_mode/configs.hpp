#pragma once
#include <cstddef>
#include <string_view>

#include "connect_mode/level_table.hpp"

namespace game {

/// The connect mode's level table, read from the level file.
class Configs {
public:
    /// Resource path of the level file: a JSON array of level records.
    static constexpr std::string_view kG00301 = "Config/G00301";
    /// Fewest levels the connect mode can cycle through.
    static constexpr std::size_t kMinimumLevels = 2;

    /// Levels by the decimal text of their ID, in file order.
    static LevelTable TG00301;

    /// Empties the table and fills it from the level file. Records that cannot be played are
    /// reported in the engine log with their ID and left out; returns the number of levels kept.
    static std::size_t LoadConfig();
    static std::size_t LoadG00301() { return LoadConfig(); }
    /// The same from the file's text; `file` names it in messages.
    static std::size_t LoadFromText(std::string_view text, std::string_view file);
};

} // namespace game
