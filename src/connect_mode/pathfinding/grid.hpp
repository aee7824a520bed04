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
        std::array<Node*, 8> items; // only the first `count` are set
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
    /// Resets the search state of every walkable node; blocked nodes are left as they are. Only
    /// nodes that a search has changed (see Touch) can differ from the reset state, so only those
    /// are visited: the cost follows the last searches, not the grid's size.
    void Clear();
    /// Notes that a search is about to change the node's search state.
    void Touch(Node& n) {
        if (!n.touched) {
            n.touched = true;
            m_touched.push_back(&n);
        }
    }
    /// Walkable neighbours: the straight ones (x, y+1), (x+1, y), (x, y−1), (x−1, y), then the
    /// diagonals (x−1, y+1), (x+1, y+1), (x+1, y−1), (x−1, y−1) that the rule allows.
    Neighbours find(const Node& node, DiagonalMovement diagonalMovement) {
        Neighbours out;
        const int32_t x = node.x, y = node.y;
        const bool s0 = Add(out, x, y + 1);
        const bool s1 = Add(out, x + 1, y);
        const bool s2 = Add(out, x, y - 1);
        const bool s3 = Add(out, x - 1, y);
        if (diagonalMovement != DiagonalMovement::NEVER) AddDiagonals(out, x, y, diagonalMovement, s0, s1, s2, s3);
        return out;
    }

private:
    // Branch-free on walkability, which is what varies from node to node.
    bool Add(Neighbours& out, int32_t x, int32_t y) {
        if (!isInside(x, y)) return false;
        Node* n = &getNode(x, y);
        out.items[std::size_t(out.count)] = n;
        out.count += n->isWalk ? 1 : 0;
        return n->isWalk;
    }
    void AddDiagonals(Neighbours& out, int32_t x, int32_t y, DiagonalMovement mode, bool s0, bool s1, bool s2, bool s3);

    std::vector<Node> m_nodes;
    std::vector<Node*> m_touched;
};

} // namespace game
