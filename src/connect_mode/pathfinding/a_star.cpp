#include "connect_mode/pathfinding/a_star.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <utility>

namespace game {
namespace {

struct HeapAfter {
    bool operator()(const auto& a, const auto& b) const { return a.key > b.key; }
};

// Costs are never negative, and the bits of a non-negative float order like the float itself.
uint32_t Bits(float f) { return std::bit_cast<uint32_t>(f); }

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
    m_wholeSteps = diagonalMovement == DiagonalMovement::NEVER &&
                   (heuristicType == HeuristicType::MANHATTAN || heuristicType == HeuristicType::CHEBYSHEV);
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

        if (m_queue == Queue::List && openList.size() > kSortedListLimit) {
            EnterQueue();
        } else if (m_queue != Queue::List && m_live <= kSortedListLimit) {
            LeaveQueue();
        } else if (m_queue == Queue::List) {
            SortShortList(m_listImproved ? 0 : kept);
        }
    }
    return m_path;
}

void AStar::Open(Node* n) {
    grid->Touch(*n);
    n->isOpened = true;
    if (m_queue == Queue::List) {
        openList.push_back(n);
        m_listF.push_back(n->f);
    } else {
        Push(n);
        ++m_live;
    }
}

void AStar::Improved(Node* n) {
    // The old entry stays behind and is recognised as stale by its f.
    if (m_queue != Queue::List) {
        Push(n);
        return;
    }
    m_listImproved = true;
    for (std::size_t i = 0; i < openList.size(); ++i)
        if (openList[i] == n) m_listF[i] = n->f;
}

void AStar::Push(Node* n) {
    if (m_queue == Queue::Heap) {
        PushHeap(n);
        return;
    }
    const int f = int(n->f);
    const std::size_t h = std::size_t(n->h);
    Level& level = m_levels[std::size_t(f % kLevels)];
    if (f < m_lowF || f >= m_lowF + kLevels || h >= level.byH.size()) {
        // Outside what whole-step costs allow; stay correct with the general queue.
        BucketsToHeap();
        PushHeap(n);
        return;
    }
    if (level.entries == 0) level.lowestH = level.highestH = h;
    level.lowestH = std::min(level.lowestH, h);
    level.highestH = std::max(level.highestH, h);
    level.byH[h].items.push_back(n);
    ++level.entries;
}

void AStar::PushHeap(Node* n) {
    m_heap.push_back({(uint64_t(Bits(n->f)) << 32) | uint64_t(~Bits(n->g)), n});
    std::push_heap(m_heap.begin(), m_heap.end(), HeapAfter{});
}

Node* AStar::PopBest() {
    switch (m_queue) {
    case Queue::List: {
        Node* n = openList.back();
        openList.pop_back();
        m_listF.pop_back();
        return n;
    }
    case Queue::Buckets:
        for (;;) {
            Level& level = m_levels[std::size_t(m_lowF % kLevels)];
            if (level.entries == 0) {
                ++m_lowF;
                continue;
            }
            Bucket& bucket = level.byH[level.lowestH];
            if (bucket.empty()) {
                bucket.clear();
                ++level.lowestH;
                continue;
            }
            Node* n = bucket.items[bucket.head++];
            --level.entries;
            if (!n->isClosed && int(n->f) == m_lowF) {
                --m_live;
                return n;
            }
        }
    case Queue::Heap:
        for (;;) {
            std::pop_heap(m_heap.begin(), m_heap.end(), HeapAfter{});
            const HeapEntry e = m_heap.back();
            m_heap.pop_back();
            if (!e.node->isClosed && uint32_t(e.key >> 32) == Bits(e.node->f)) {
                --m_live;
                return e.node;
            }
        }
    }
    return nullptr;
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

// Entries are pushed from the list's end, so among equals the one the list would have taken next
// is the oldest in the queue.
void AStar::EnterQueue() {
    SortShortList(0);
    m_live = openList.size();
    m_queue = m_wholeSteps ? Queue::Buckets : Queue::Heap;
    if (m_queue == Queue::Buckets) {
        m_lowF = int(openList.back()->f);
        const std::size_t hs = std::size_t(grid->col) + std::size_t(grid->row);
        for (Level& level : m_levels) {
            if (level.byH.size() < hs) level.byH.resize(hs);
            level.entries = 0;
            level.lowestH = 0;
        }
    }
    for (auto it = openList.rbegin(); it != openList.rend(); ++it) Push(*it);
    openList.clear();
    m_listF.clear();
}

template <class F> void AStar::ForEachQueued(F&& f) {
    // Highest f first, within it the largest h, within that the newest entry: the reverse of the
    // order in which the queue hands them out.
    for (int k = kLevels - 1; k >= 0; --k) {
        Level& level = m_levels[std::size_t((m_lowF + k) % kLevels)];
        if (level.entries == 0) continue;
        for (std::size_t h = level.highestH + 1; h-- > level.lowestH;) {
            Bucket& bucket = level.byH[h];
            for (std::size_t i = bucket.items.size(); i-- > bucket.head;) {
                Node* n = bucket.items[i];
                if (!n->isClosed && int(n->f) == m_lowF + k) f(n);
            }
            bucket.clear();
        }
        level.entries = 0;
    }
}

void AStar::LeaveQueue() {
    openList.clear();
    m_listF.clear();
    if (m_queue == Queue::Buckets) {
        ForEachQueued([this](Node* n) {
            openList.push_back(n);
            m_listF.push_back(n->f);
        });
    } else {
        std::sort(m_heap.begin(), m_heap.end(), [](const HeapEntry& a, const HeapEntry& b) { return a.key > b.key; });
        for (const HeapEntry& e : m_heap)
            if (!e.node->isClosed && uint32_t(e.key >> 32) == Bits(e.node->f)) {
                openList.push_back(e.node);
                m_listF.push_back(e.node->f);
            }
        m_heap.clear();
    }
    m_queue = Queue::List;
    m_live = 0;
}

void AStar::BucketsToHeap() {
    m_queue = Queue::Heap;
    m_heap.clear();
    ForEachQueued([this](Node* n) { PushHeap(n); });
}

void AStar::ResetQueue() {
    openList.clear();
    m_listF.clear();
    m_heap.clear();
    if (m_queue == Queue::Buckets) ForEachQueued([](Node*) {});
    m_queue = Queue::List;
    m_live = 0;
}

} // namespace game
