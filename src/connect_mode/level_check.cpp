/*
 * Turns a connect level's cell text into pairs, rebuilds each colour's path from them and reports
 * the first thing that makes the level unplayable. Problem drives the rest: it bounds the sizes,
 * calls ParseMaps, checks colours and dots, then walks the lists from SolutionLists with Touch.
 * Its checks run in a fixed order, because later ones index and divide by values that earlier ones
 * have bounded. Nothing is kept between calls.
 */
#include "connect_mode/level_check.hpp"

#include <algorithm>
#include "engine/core/std_compat.hpp"
#include <cstddef>
#include <cstdlib>

namespace game {
namespace {

// from_chars skips no spaces and takes no plus sign, and p == e refuses trailing text, so "1 ", "
// 1" and "1,2" all fail. A number too large for int32_t fails through ec.
bool ReadInt(std::string_view s, int32_t& v) {
    if (s.empty()) return false;
    const char* b = s.data();
    const char* e = s.data() + s.size();
    auto [p, ec] = std::from_chars(b, e, v);
    return ec == std::errc() && p == e;
}

// Neighbours up, right, down, left, those inside the board.
int AroundCells(int32_t index, int32_t row, int32_t col, std::array<int32_t, 4>& out) {
    const int32_t r = index / col, c = index % col;
    int n = 0;
    if (r - 1 >= 0) out[std::size_t(n++)] = index - col;
    if (c + 1 < col) out[std::size_t(n++)] = index + 1;
    if (r + 1 < row) out[std::size_t(n++)] = index + col;
    if (c - 1 >= 0) out[std::size_t(n++)] = index - 1;
    return n;
}

} // namespace

bool LevelCheck::ParseMaps(std::string_view maps, NodeConfig& out, std::string* problem) {
    out.clear();
    auto fail = [&](std::string why) {
        out.clear();
        if (problem) *problem = std::move(why);
        return false;
    };
    // The size test comes first: on shorter text the unsigned subtractions here and below would
    // wrap round.
    if (maps.size() < 4 || maps.substr(0, 2) != "[[" || maps.substr(maps.size() - 2) != "]]")
        return fail("the cell list must start with \"[[\" and end with \"]]\"");
    std::string_view body = maps.substr(2, maps.size() - 4);
    std::size_t cell = 0;
    while (true) {
        const std::size_t sep = body.find("],[");
        // On the last cell sep is npos, so the piece is all that remains. With "[[1,0],[1,2]]" the
        // body is "1,0],[1,2": the first piece ends at 3 and the next starts at 6.
        std::string_view piece = body.substr(0, sep);
        const std::size_t comma = piece.find(',');
        int32_t colour = 0, order = 0;
        if (comma == std::string_view::npos || !ReadInt(piece.substr(0, comma), colour) ||
            !ReadInt(piece.substr(comma + 1), order))
            return fail("cell " + std::to_string(cell) + " is \"" + std::string(piece) +
                        "\", expected two whole numbers \"colour,order\"");
        out.push_back({colour, order});
        ++cell;
        if (sep == std::string_view::npos) break;
        body = body.substr(sep + 3);
    }
    return true;
}

bool LevelCheck::Touch(int32_t a, int32_t b, int32_t col) {
    // Guards the divisions below. Comparing rows and columns keeps row ends apart: with col 4,
    // cells 3 and 4 are (0,3) and (1,0), distance 4, so they don't touch.
    if (col <= 0) return false;
    const int32_t ra = a / col, ca = a % col, rb = b / col, cb = b % col;
    return std::abs(ra - rb) + std::abs(ca - cb) == 1;
}

std::vector<std::vector<TipsEntry>> LevelCheck::SolutionLists(const NodeConfig& config, int32_t row, int32_t col,
                                                              int32_t target) {
    std::vector<std::vector<TipsEntry>> lists(std::size_t(std::max(target, 0)));
    for (std::size_t i = 0; i < config.size(); ++i) {
        const int32_t colour = config[i][0];
        if (colour < 1 || colour > target) continue;
        lists[std::size_t(colour - 1)].push_back({int32_t(i), colour, config[i][1]});
    }
    for (auto& list : lists) {
        // Stable, so the two dots keep row-major order: the file then always plays the same way.
        std::stable_sort(list.begin(), list.end(), [](const TipsEntry& a, const TipsEntry& b) { return a.order < b.order; });
        // With the two dots sorted to the front, list[2] is the cell of order 1. A list of two
        // dots has no path cell to orient by and stays as it is.
        if (list.size() < 3 || row <= 0 || col <= 0) continue;
        std::array<int32_t, 4> around{};
        const int n = AroundCells(list[2].index, row, col, around);
        for (int k = 0; k < n; ++k) {
            // A 1 x 4 row with orders 0,1,2,0 sorts to cells 0,3,1,2. Cell 1 touches cell 0, so
            // cell 3 moves to the end, giving 0,1,2,3.
            if (around[std::size_t(k)] == list[0].index) {
                TipsEntry moved = list[1];
                list.erase(list.begin() + 1);
                list.push_back(moved);
                break;
            }
            // The mirrored case: orders 0,2,1,0 sort to cells 0,3,2,1, and cell 2 touches cell 3,
            // so cell 0 moves to the end. The break matters, as list[0] and list[1] have now
            // changed.
            if (around[std::size_t(k)] == list[1].index) {
                TipsEntry moved = list[0];
                list.erase(list.begin());
                list.push_back(moved);
                break;
            }
        }
    }
    return lists;
}

std::string LevelCheck::Problem(const LevelModel& level) {
    const int32_t row = level.Row, col = level.Col;
    if (row < 1 || col < 1 || row > kMaxSide || col > kMaxSide)
        return "Row " + std::to_string(row) + " and Col " + std::to_string(col) + " must each be 1 to " +
               std::to_string(kMaxSide);
    // Both sides are at most kMaxSide here, so the product cannot overflow.
    const int32_t cells = row * col;
    // Each colour needs two dots, hence at most cells / 2 colours; a 1 x 1 board allows none and
    // is refused.
    if (level.Target < 1 || level.Target > cells / 2)
        return "Target " + std::to_string(level.Target) + " must be 1 to " + std::to_string(cells / 2);

    NodeConfig config;
    std::string why;
    if (!ParseMaps(level.Maps, config, &why)) return "Maps does not parse: " + why;
    if (int32_t(config.size()) != cells)
        return "Maps has " + std::to_string(config.size()) + " cells, Row x Col is " + std::to_string(cells);

    std::vector<int> dots(std::size_t(level.Target) + 1, 0);
    for (std::size_t i = 0; i < config.size(); ++i) {
        const int32_t colour = config[i][0], order = config[i][1];
        // Must precede the count below, which uses the colour as an index into dots.
        if (colour < 1 || colour > level.Target)
            return "cell " + std::to_string(i) + " has colour " + std::to_string(colour) + ", outside 1 to " +
                   std::to_string(level.Target);
        if (order < 0) return "cell " + std::to_string(i) + " has order " + std::to_string(order);
        if (order == 0) ++dots[std::size_t(colour)];
    }
    for (int32_t c = 1; c <= level.Target; ++c)
        if (dots[std::size_t(c)] != 2)
            return "colour " + std::to_string(c) + " has " + std::to_string(dots[std::size_t(c)]) +
                   " dots, needs exactly two";

    const auto lists = SolutionLists(config, row, col, level.Target);
    for (int32_t c = 1; c <= level.Target; ++c) {
        const auto& list = lists[std::size_t(c - 1)];
        std::vector<int32_t> orders;
        for (const auto& e : list) orders.push_back(e.order);
        std::sort(orders.begin(), orders.end());
        // Sorted orders start with the two dots' zeros, so entry k must hold k - 1: 0,0,1,2
        // passes, while 0,0,1,3 fails at k = 3. Gaps and repeats are both caught.
        for (std::size_t k = 2; k < orders.size(); ++k)
            if (orders[k] != int32_t(k) - 1)
                return "colour " + std::to_string(c) + "'s path cells are not numbered 1, 2, 3, ... once each";
        // After reordering the list runs dot, 1, 2, ..., dot; each step must share a side.
        for (std::size_t k = 1; k < list.size(); ++k)
            if (!Touch(list[k - 1].index, list[k].index, col))
                return "colour " + std::to_string(c) + "'s solution is not one path: cell " +
                       std::to_string(list[k - 1].index) + " does not touch cell " + std::to_string(list[k].index);
    }
    return {};
}

} // namespace game

