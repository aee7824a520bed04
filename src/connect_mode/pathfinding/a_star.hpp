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
///
/// Up to kSortedListLimit open nodes are kept in a list sorted by f descending and the last entry
/// is taken, with the list's exact sorting steps deciding between equal f. Beyond that the open
/// nodes move to a binary heap that hands out the lowest f and, among equal f, the largest g (the
/// node nearest the end); a tie beyond that falls to the heap's own order, which depends only on
/// the order of the pushes, so a search always gives the same route. A node that is better than
/// every queued node, as the step straight on towards the end often is, waits on a small stack in
/// front of the heap instead of being sifted through it; the same rule decides what comes out.
class AStar {
public:
    static constexpr std::size_t kSortedListLimit = 16;

    AStar(Grid& grid, DiagonalMovement diagonalMovement, HeuristicType heuristicType);

    /// Nodes from the start to the end, both included; empty when the end cannot be reached or a
    /// position lies outside the grid. The list belongs to the finder and stays valid until its
    /// next search.
    const std::vector<Node*>& Find(AVec2 startPos, AVec2 endPos);

    /// The heuristic of the finder's type for the distances dx, dy (steps).
    float doCost(float dx, float dy) const {
        switch (heuristicType) {
        case HeuristicType::MANHATTAN: return manhattan(dx, dy);
        case HeuristicType::EUCLIDEAN: return euclidean(dx, dy);
        case HeuristicType::OCTILE: return octile(dx, dy);
        case HeuristicType::CHEBYSHEV: return chebyshev(dx, dy);
        }
        return 0.0f;
    }
    static float manhattan(float dx, float dy) { return dx + dy; }
    static float euclidean(float dx, float dy);
    static float octile(float dx, float dy);
    static float chebyshev(float dx, float dy);

    /// The open nodes while they are few (see above); empty while the heap holds them.
    std::vector<Node*> openList;
    Grid* grid;
    DiagonalMovement diagonalMovement;
    HeuristicType heuristicType;

private:
    struct HeapEntry {
        uint64_t key; ///< bits of f, then the inverted bits of g: lowest f, then largest g
        Node* node;
    };

    std::size_t OpenCount() const { return m_heapMode ? m_live : openList.size(); }
    Node* PopBest();
    void Open(Node* n);
    void Improved(Node* n);
    void PushHeap(Node* n);
    void SortShortList(std::size_t sortedPrefix);
    void EnterHeap();
    void LeaveHeap();
    void ResetQueue();

    std::vector<Node*> m_path;
    std::vector<float> m_listF; ///< f of each openList entry, so that sorting reads no node
    bool m_heapMode = false;
    bool m_listImproved = false; ///< a listed node got cheaper during this expansion
    std::size_t m_live = 0;      ///< open nodes while in the heap (it may also hold stale entries)
    std::vector<HeapEntry> m_heap;
    std::vector<HeapEntry> m_front; ///< best entries, keys not increasing towards the back
};

} // namespace game
