/*
 * Builds the node rectangle, undoes the marks a search leaves, and adds the diagonal neighbours.
 */
#include "connect_mode/pathfinding/grid.hpp"

#include <cstddef>

namespace game {

// Filled with x outermost to match getNode's x * row + y; reserving first keeps nodes from moving.
Grid::Grid(int32_t c, int32_t r) : col(c < 0 ? 0 : c), row(r < 0 ? 0 : r) {
    m_nodes.reserve(std::size_t(col) * std::size_t(row));
    for (int32_t x = 0; x < col; ++x)
        for (int32_t y = 0; y < row; ++y) m_nodes.emplace_back(x, y, false);
}

void Grid::Clear() {
    std::size_t kept = 0;
    for (Node* n : m_touched) {
        if (n->isWalk) {
            n->ResetSearch();
            n->touched = false;
        } else {
            // Blocked nodes stay listed and marked, packed to the front, so a later Clear resets
            // them once they are walkable.
            m_touched[kept++] = n;
        }
    }
    m_touched.resize(kept);
}

void Grid::AddDiagonals(Neighbours& out, int32_t x, int32_t y, DiagonalMovement mode, bool s0, bool s1, bool s2,
                        bool s3) {
    bool d0 = false, d1 = false, d2 = false, d3 = false;
    switch (mode) {
    case DiagonalMovement::ALWAYS: d0 = d1 = d2 = d3 = true; break;
    case DiagonalMovement::NEVER: break;
    case DiagonalMovement::IFATMOSTONEOBSTACLE:
        // Each diagonal depends on the two straight neighbours beside it: (x-1, y+1) lies between
        // s3 and s0.
        d0 = s3 || s0;
        d1 = s0 || s1;
        d2 = s1 || s2;
        d3 = s2 || s3;
        break;
    case DiagonalMovement::ONLYWHENNOOBSTACLES:
        d0 = s3 && s0;
        d1 = s0 && s1;
        d2 = s1 && s2;
        d3 = s2 && s3;
        break;
    }
    if (d0) Add(out, x - 1, y + 1);
    if (d1) Add(out, x + 1, y + 1);
    if (d2) Add(out, x + 1, y - 1);
    if (d3) Add(out, x - 1, y - 1);
}

} // namespace game
