#include "connect_mode/pathfinding/grid.hpp"

#include <cstddef>

namespace game {

Grid::Grid(int32_t c, int32_t r) : col(c < 0 ? 0 : c), row(r < 0 ? 0 : r) {
    m_nodes.reserve(std::size_t(col) * std::size_t(row));
    for (int32_t x = 0; x < col; ++x)
        for (int32_t y = 0; y < row; ++y) m_nodes.emplace_back(x, y, false);
}

void Grid::Clear() {
    for (Node& n : m_nodes)
        if (n.isWalk) n.ResetSearch();
}

Grid::Neighbours Grid::find(const Node& node, DiagonalMovement diagonalMovement) {
    Neighbours out;
    const int32_t x = node.x, y = node.y;
    auto add = [&](int32_t nx, int32_t ny) {
        if (isWalk(nx, ny)) {
            out.items[std::size_t(out.count++)] = &getNode(nx, ny);
            return true;
        }
        return false;
    };
    const bool s0 = add(x, y + 1);
    const bool s1 = add(x + 1, y);
    const bool s2 = add(x, y - 1);
    const bool s3 = add(x - 1, y);

    bool d0 = false, d1 = false, d2 = false, d3 = false;
    switch (diagonalMovement) {
    case DiagonalMovement::ALWAYS: d0 = d1 = d2 = d3 = true; break;
    case DiagonalMovement::NEVER: break;
    case DiagonalMovement::IFATMOSTONEOBSTACLE:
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
    if (d0) add(x - 1, y + 1);
    if (d1) add(x + 1, y + 1);
    if (d2) add(x + 1, y - 1);
    if (d3) add(x - 1, y - 1);
    return out;
}

} // namespace game
