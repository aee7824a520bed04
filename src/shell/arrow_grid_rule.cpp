/*
 * Plays the grid out in memory: from a full board it removes the first free tile in reading order
 * until none are left or none can move.
 */
#include "shell/arrow_grid_rule.hpp"

#include <vector>

namespace game {

bool ArrowGridCanBeCleared(const EmojiButtonArrowOpenShowDataScriptable& grid) {
    // The number of lines serves as the number of columns too. Cells missing from a short line
    // count as Up, and an empty grid can be cleared.
    const int n = int(grid.ColumnData.size());
    std::vector<std::vector<bool>> on(size_t(n), std::vector<bool>(size_t(n), true));
    auto dir = [&](int r, int c) {
        const auto& row = grid.ColumnData[size_t(r)].RowData;
        return size_t(c) < row.size() ? row[size_t(c)] : ArrowDirectionType::Up;
    };
    auto free = [&](int r, int c) {
        int dr = 0, dc = 0;
        switch (dir(r, c)) {
        case ArrowDirectionType::Up: dr = -1; break; // the first line is the top one
        case ArrowDirectionType::Down: dr = 1; break;
        case ArrowDirectionType::Right: dc = 1; break;
        case ArrowDirectionType::Left: dc = -1; break;
        }
        for (int rr = r + dr, cc = c + dc; rr >= 0 && rr < n && cc >= 0 && cc < n; rr += dr, cc += dc)
            if (on[size_t(rr)][size_t(cc)]) return false;
        return true;
    };
    for (int left = n * n; left > 0; --left) {
        bool moved = false;
        for (int r = 0; r < n && !moved; ++r)
            for (int c = 0; c < n && !moved; ++c)
                if (on[size_t(r)][size_t(c)] && free(r, c)) on[size_t(r)][size_t(c)] = false, moved = true;
        // Tiles remain but none is free. In a 2 by 2 grid with Right, Left above Down, Down, the
        // lower pair leaves and the upper two block each other.
        if (!moved) return false;
    }
    return true;
}

} // namespace game
