#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "connect_mode/level_model.hpp"
#include "connect_mode/tips_entry.hpp"

namespace game {

/// Reading and checking a level record's cell list.
class LevelCheck {
public:
    /// Board sides accepted from the level file, cells.
    static constexpr int32_t kMaxSide = 64;

    using NodeConfig = std::vector<std::array<int32_t, 2>>;

    /// Reads "[[colour,order],[colour,order],...]" into [colour, order] pairs, in cell order. On
    /// failure `out` is left empty and `problem` (when given) says what is wrong.
    static bool ParseMaps(std::string_view maps, NodeConfig& out, std::string* problem = nullptr);

    /// The stored solution, one list per colour (list c − 1 for colour c): both dots first, then
    /// the path cells by order; for three entries or more the dots are moved to the two ends so
    /// that the list runs from the dot beside order 1 along the path to the other dot. Cells of a
    /// colour outside 1 … target are left out.
    static std::vector<std::vector<TipsEntry>> SolutionLists(const NodeConfig& config, int32_t row, int32_t col,
                                                             int32_t target);

    /// Why the level cannot be played, or empty when its sizes, cell list and solution are sound:
    /// every colour has two dots and one path between them, and the paths cover the board.
    static std::string Problem(const LevelModel& level);

    /// True when cells a and b of a board `col` cells wide share a side.
    static bool Touch(int32_t a, int32_t b, int32_t col);
};

} // namespace game
