#pragma once
#include <cstdint>

namespace game {

/// One grid node of the path finder: position in node units, search costs in steps.
class Node {
public:
    Node() = default;
    Node(int32_t px, int32_t py, bool walk) : x(px), y(py), isWalk(walk) {}

    int32_t x = 0;
    int32_t y = 0;
    float g = 0; ///< cost from the start, steps
    float h = 0; ///< estimated cost to the end, steps
    float f = 0; ///< g + h
    bool isWalk = false;
    bool isOpened = false;
    bool isClosed = false;
    /// On the grid's list of nodes whose search state a search has changed.
    bool touched = false;
    Node* parent = nullptr;

    /// Back to the state before any search; the walkability is kept.
    void ResetSearch() {
        g = h = f = 0;
        isOpened = isClosed = false;
        parent = nullptr;
    }
};

} // namespace game
