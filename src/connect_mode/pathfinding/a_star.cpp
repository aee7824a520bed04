#include "connect_mode/pathfinding/a_star.hpp"

#include <algorithm>
#include "engine/core/std_compat.hpp"
#include <cmath>
#include <cstddef>
#include <utility>

namespace game {
namespace {

// Costs are never negative, and the bits of a non-negative float order like the float itself.
uint32_t Bits(float f) { return std::bit_cast<uint32_t>(f); }

// True when a comes out of the heap after b.
struct HeapAfter {
    bool operator()(const auto& a, const auto& b) const { return a.key > b.key; }
};

} // namespace

AStar::AStar(Grid& g, DiagonalMovement dm, HeuristicType ht) : grid(&g), diagonalMovement(dm), heuristicType(ht) {}

float AStar::euclidean(float dx, float dy) { return std::sqrt(dx * dx + dy * dy); }
float AStar::octile(float dx, float dy) {
    const float F = std::sqrt(dx * dx + dy * dy) - 1.0f;
    return dx < dy ? F * dx + dy : F * dy + dx;
}
float AStar::chebyshev(float dx, float dy) { return std::max(dx, dy); }

const std::vector<Node*>& AStar::Find(AVec2 startPos, AVec2 endPos) {
    m_path.clear();
    ResetQueue();
    if (!grid->isInside(startPos.x, startPos.y) || !grid->isInside(endPos.x, endPos.y)) return m_path;
    grid->Clear();

    Node* start = &grid->getNode(startPos.x, startPos.y);
    // Clear skips blocked nodes, and the start may be one: a parent left over from an earlier
    // search would otherwise be followed past the start when the route is read back.
    start->ResetSearch();
    Open(start);

    while (OpenCount() > 0) {
        Node* node = PopBest();
        node->isClosed = true;
        const std::size_t kept = openList.size();
        m_listImproved = false;

        if (node->x == endPos.x && node->y == endPos.y) {
            for (Node* n = node; n != nullptr; n = n->parent) m_path.push_back(n);
            std::reverse(m_path.begin(), m_path.end());
            return m_path;
        }

        for (Node* nb : grid->find(*node, diagonalMovement)) {
            if (nb->isClosed) continue;
            const float step = (nb->x == node->x || nb->y == node->y) ? 1.0f : 1.4f;
            const float ng = node->g + step;
            if (!nb->isOpened || ng < nb->g) {
                nb->g = ng;
                nb->h = doCost(float(std::abs(nb->x - endPos.x)), float(std::abs(nb->y - endPos.y)));
                nb->f = nb->g + nb->h;
                nb->parent = node;
                if (!nb->isOpened) Open(nb);
                else Improved(nb);
            }
        }

        if (!m_heapMode && openList.size() > kSortedListLimit) EnterHeap();
        else if (m_heapMode && m_live <= kSortedListLimit) LeaveHeap();
        else if (!m_heapMode) SortShortList(m_listImproved ? 0 : kept);
    }
    return m_path;
}

void AStar::Open(Node* n) {
    grid->Touch(*n);
    n->isOpened = true;
    if (m_heapMode) {
        PushHeap(n);
        ++m_live;
    } else {
        openList.push_back(n);
        m_listF.push_back(n->f);
    }
}

void AStar::Improved(Node* n) {
    // In the heap the old entry stays behind and is recognised as stale by its f.
    if (m_heapMode) {
        PushHeap(n);
        return;
    }
    m_listImproved = true;
    for (std::size_t i = 0; i < openList.size(); ++i)
        if (openList[i] == n) m_listF[i] = n->f;
}

void AStar::PushHeap(Node* n) {
    const HeapEntry e{(uint64_t(Bits(n->f)) << 32) | uint64_t(~Bits(n->g)), n};
    const bool best = m_front.empty() ? m_heap.empty() || e.key < m_heap.front().key : e.key < m_front.back().key;
    if (best) {
        m_front.push_back(e);
        return;
    }
    m_heap.push_back(e);
    std::push_heap(m_heap.begin(), m_heap.end(), HeapAfter{});
}

Node* AStar::PopBest() {
    if (!m_heapMode) {
        Node* n = openList.back();
        openList.pop_back();
        m_listF.pop_back();
        return n;
    }
    for (;;) {
        HeapEntry e;
        if (!m_front.empty() && (m_heap.empty() || m_front.back().key <= m_heap.front().key)) {
            e = m_front.back();
            m_front.pop_back();
        } else {
            std::pop_heap(m_heap.begin(), m_heap.end(), HeapAfter{});
            e = m_heap.back();
            m_heap.pop_back();
        }
        if (!e.node->isClosed && uint32_t(e.key >> 32) == Bits(e.node->f)) {
            --m_live;
            return e.node;
        }
    }
}

// The exact steps decide which of several equal-f nodes stands last, and so the route drawn.
// Every procedure leaves the list in descending order, so after taking the last entry the old
// entries are still in order; insertion sort does nothing on them and may start after them.
void AStar::SortShortList(std::size_t sortedPrefix) {
    auto& v = openList;
    auto& f = m_listF;
    const std::size_t n = v.size();
    if (n < 2) return;
    auto swap = [&](std::size_t a, std::size_t b) {
        std::swap(v[a], v[b]);
        std::swap(f[a], f[b]);
    };
    if (n == 2) {
        if (f[0] < f[1]) swap(0, 1);
        return;
    }
    if (n == 3) {
        if (f[0] < f[1]) swap(0, 1);
        if (f[0] < f[2]) swap(0, 2);
        if (f[1] < f[2]) swap(1, 2);
        return;
    }
    for (std::size_t i = std::max<std::size_t>(sortedPrefix, 1); i < n; ++i) {
        Node* key = v[i];
        const float keyF = f[i];
        std::size_t j = i;
        while (j > 0 && f[j - 1] < keyF) {
            v[j] = v[j - 1];
            f[j] = f[j - 1];
            --j;
        }
        v[j] = key;
        f[j] = keyF;
    }
}

void AStar::EnterHeap() {
    m_heapMode = true;
    m_live = openList.size();
    for (Node* n : openList) PushHeap(n);
    openList.clear();
    m_listF.clear();
}

// Back to a list in descending order: the entry the heap would hand out next stands last.
void AStar::LeaveHeap() {
    openList.clear();
    m_listF.clear();
    m_heap.insert(m_heap.end(), m_front.begin(), m_front.end());
    m_front.clear();
    // Sorted worst first, and read in that order: the best entry must end up last.
    std::sort(m_heap.begin(), m_heap.end(), HeapAfter{});
    for (const HeapEntry& e : m_heap) {
        Node* n = e.node;
        if (n->isClosed || uint32_t(e.key >> 32) != Bits(n->f)) continue;
        openList.push_back(n);
        m_listF.push_back(n->f);
    }
    m_heap.clear();
    m_heapMode = false;
    m_live = 0;
}

void AStar::ResetQueue() {
    openList.clear();
    m_listF.clear();
    m_heap.clear();
    m_front.clear();
    m_heapMode = false;
    m_live = 0;
}

} // namespace game
