/*
 * Works out once which cells of a row-major board share a side, so that searches can walk
 * neighbours without testing for edges.
 */
#pragma once
#include <array>
#include <cstddef>
#include <vector>

namespace connect_levels {

/// A rows × cols board with each cell's side neighbours (up, right, down, left, inside only).
struct BoardShape {
    int rows = 0;
    int cols = 0;
    // Only the first aroundCount[i] entries of a cell count; the rest stay 0, which is also a real
    // cell.
    std::vector<std::array<int, 4>> around;
    std::vector<int> aroundCount;

    BoardShape(int r, int c) : rows(r), cols(c), around(std::size_t(r * c)), aroundCount(std::size_t(r * c), 0) {
        for (int i = 0; i < r * c; ++i) {
            const int row = i / c, col = i % c;
            int n = 0;
            // On a 5 × 5 board cell 7 gets 2, 8, 12, 6, while corner cell 0 gets only 1, 5.
            if (row > 0) around[std::size_t(i)][std::size_t(n++)] = i - c;
            if (col + 1 < c) around[std::size_t(i)][std::size_t(n++)] = i + 1;
            if (row + 1 < r) around[std::size_t(i)][std::size_t(n++)] = i + c;
            if (col > 0) around[std::size_t(i)][std::size_t(n++)] = i - 1;
            aroundCount[std::size_t(i)] = n;
        }
    }
    int cells() const { return rows * cols; }
    bool Touch(int a, int b) const {
        for (int k = 0; k < aroundCount[std::size_t(a)]; ++k)
            if (around[std::size_t(a)][std::size_t(k)] == b) return true;
        return false;
    }
};

} // namespace connect_levels
