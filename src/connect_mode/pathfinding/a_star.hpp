#pragma once
#include <array>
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
/// nodes move to a priority queue that hands out the lowest f and, among equal f, the largest g
/// (the node nearest the end). With whole-step costs (four neighbours and the Manhattan or
/// Chebyshev estimate, as on the connect board) the queue is a set of buckets by f and h, and the
/// node opened first wins a remaining tie; otherwise it is a binary heap.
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

    /// The open nodes while they are few (see above); empty while the priority queue holds them.
    std::vector<Node*> openList;
    Grid* grid;
    DiagonalMovement diagonalMovement;
    HeuristicType heuristicType;

private:
    enum class Queue { List, Buckets, Heap };
    struct HeapEntry {
        uint64_t key; ///< bits of f, then the inverted bits of g: lowest f, then largest g
        Node* node;
    };
    /// Whole-step costs grow f by at most 2 per step and the estimate is consistent, so the open
    /// nodes' f never spans more than three values: a ring of three levels, each with one bucket
    /// per value of h.
    static constexpr int kLevels = 3;
    /// First in, first out: among equal f and h the node opened first goes first.
    struct Bucket {
        std::vector<Node*> items;
        std::size_t head = 0;
        bool empty() const { return head == items.size(); }
        void clear() {
            items.clear();
            head = 0;
        }
    };
    struct Level {
        std::vector<Bucket> byH;
        std::size_t entries = 0;
        std::size_t lowestH = 0;  ///< no entry below
        std::size_t highestH = 0; ///< no entry above
    };

    std::size_t OpenCount() const { return m_queue == Queue::List ? openList.size() : m_live; }
    Node* PopBest();
    void Open(Node* n);
    void Improved(Node* n);
    void Push(Node* n);
    void PushHeap(Node* n);
    void SortShortList(std::size_t sortedPrefix);
    void EnterQueue();
    void LeaveQueue();
    void BucketsToHeap();
    template <class F> void ForEachQueued(F&& f);
    void ResetQueue();

    std::vector<Node*> m_path;
    std::vector<float> m_listF; ///< f of each openList entry, so that sorting reads no node
    Queue m_queue = Queue::List;
    bool m_wholeSteps = false;
    bool m_listImproved = false; ///< a listed node got cheaper during this expansion
    std::size_t m_live = 0;      ///< open nodes while queued (the queue may also hold stale entries)
    std::vector<HeapEntry> m_heap;
    std::array<Level, kLevels> m_levels;
    int m_lowF = 0; ///< f of the ring's lowest level
};

} // namespace game
