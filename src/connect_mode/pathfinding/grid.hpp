#pragma once
#include <cstddef>
#include <array>
#include <cstdint>
#include <vector>

#include "connect_mode/pathfinding/diagonal_movement.hpp"
#include "connect_mode/pathfinding/node.hpp"

namespace game {

/// A rectangle of `col` × `row` nodes, node (x, y) for 0 ≤ x < col, 0 ≤ y < row. Nodes never
/// move in memory, so node pointers stay valid for the grid's life.
class Grid {
public:
    /// Up to eight neighbours, without heap allocation.
    struct Neighbours {
        std::array<Node*, 8> items{};
        int count = 0;
        Node* const* begin() const { return items.data(); }
        Node* const* end() const { return items.data() + count; }
        int size() const { return count; }
        Node* operator[](int i) const { return items[std::size_t(i)]; }
    };

    /// Every node starts blocked.
    Grid(int32_t col, int32_t row);
    Grid(const Grid&) = delete;
    Grid& operator=(const Grid&) = delete;
    Grid(Grid&&) = default;
    Grid& operator=(Grid&&) = default;

    int32_t col = 0; ///< extent in x
    int32_t row = 0; ///< extent in y

    Node& getNode(int32_t x, int32_t y) { return m_nodes[std::size_t(x) * std::size_t(row) + std::size_t(y)]; }
    const Node& getNode(int32_t x, int32_t y) const { return m_nodes[std::size_t(x) * std::size_t(row) + std::size_t(y)]; }
    bool isInside(int32_t x, int32_t y) const { return x >= 0 && x < col && y >= 0 && y < row; }
    /// False outside the grid.
    bool isWalk(int32_t x, int32_t y) const { return isInside(x, y) && getNode(x, y).isWalk; }
    void setWalk(int32_t x, int32_t y, bool walk) { getNode(x, y).isWalk = walk; }
    /// Resets the search state of every walkable node; blocked nodes are left as they are.
    void Clear();
    /// Walkable neighbours: the straight ones (x, y+1), (x+1, y), (x, y−1), (x−1, y), then the
    /// diagonals (x−1, y+1), (x+1, y+1), (x+1, y−1), (x−1, y−1) that the rule allows.
    Neighbours find(const Node& node, DiagonalMovement diagonalMovement);

private:
    std::vector<Node> m_nodes;
};

} // namespace game
