#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "connect_mode/pathfinding/a_vec2.hpp"
#include "connect_mode/pathfinding/diagonal_movement.hpp"
#include "connect_mode/pathfinding/grid.hpp"
#include "connect_mode/pathfinding/heuristic_type.hpp"
#include "connect_mode/pathfinding/node.hpp"

namespace game {

/// A* search over a shared grid. Costs are in steps: 1 straight, 1.4 diagonal. A finder may run
/// any number of searches on its grid; its buffers are reused, so a search does not allocate once
/// they have grown to the grid's size.
class AStar {
public:
    /// Open lists longer than this are kept as a binary heap instead of a sorted list.
    static constexpr std::size_t kSortedListLimit = 16;

    AStar(Grid& grid, DiagonalMovement diagonalMovement, HeuristicType heuristicType);

    /// Nodes from the start to the end, both included; empty when the end cannot be reached or a
    /// position lies outside the grid. The list belongs to the finder and stays valid until its
    /// next search.
    const std::vector<Node*>& Find(AVec2 startPos, AVec2 endPos);

    /// The heuristic of the finder's type for the distances dx, dy (steps).
    float doCost(float dx, float dy) const;
    static float manhattan(float dx, float dy);
    static float euclidean(float dx, float dy);
    static float octile(float dx, float dy);
    static float chebyshev(float dx, float dy);

    /// Sorted by f descending (lowest f last) while short; a binary heap, lowest f first, while
    /// longer than kSortedListLimit.
    std::vector<Node*> openList;
    Grid* grid;
    DiagonalMovement diagonalMovement;
    HeuristicType heuristicType;

private:
    Node* PopBest();
    void Open(Node* n);
    void Improved(Node* n);
    void SortShortList();
    void EnterHeap();
    void LeaveHeap();
    void SiftUp(std::size_t i);
    void SiftDown(std::size_t i);
    void Place(std::size_t i, Node* n) {
        openList[i] = n;
        n->heapIndex = int32_t(i);
    }

    std::vector<Node*> m_path;
    bool m_heap = false;
    uint32_t m_opened = 0;
};

} // namespace game
