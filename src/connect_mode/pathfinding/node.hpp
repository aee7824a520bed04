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
    Node* parent = nullptr;

    /// Bookkeeping of the finder's open list: heap slot, and the order in which it was opened.
    int32_t heapIndex = -1;
    uint32_t openOrder = 0;

    /// Back to the state before any search; the walkability is kept.
    void ResetSearch() {
        g = h = f = 0;
        isOpened = isClosed = false;
        parent = nullptr;
        heapIndex = -1;
        openOrder = 0;
    }
};

} // namespace game
