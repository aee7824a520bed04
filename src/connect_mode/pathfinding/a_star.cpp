#include "connect_mode/pathfinding/a_star.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

namespace game {
namespace {

// Heap order among equal f: the deeper node (larger g) first, so on open ground the search runs
// straight at the end instead of widening; then the node opened last, which matches how the short
// list hands out its last-appended entry among equals.
bool Better(const Node* a, const Node* b) {
    if (a->f != b->f) return a->f < b->f;
    if (a->g != b->g) return a->g > b->g;
    return a->openOrder > b->openOrder;
}

} // namespace

AStar::AStar(Grid& g, DiagonalMovement dm, HeuristicType ht) : grid(&g), diagonalMovement(dm), heuristicType(ht) {}

float AStar::manhattan(float dx, float dy) { return dx + dy; }
float AStar::euclidean(float dx, float dy) { return std::sqrt(dx * dx + dy * dy); }
float AStar::octile(float dx, float dy) {
    const float F = std::sqrt(dx * dx + dy * dy) - 1.0f;
    return dx < dy ? F * dx + dy : F * dy + dx;
}
float AStar::chebyshev(float dx, float dy) { return std::max(dx, dy); }

float AStar::doCost(float dx, float dy) const {
    switch (heuristicType) {
    case HeuristicType::MANHATTAN: return manhattan(dx, dy);
    case HeuristicType::EUCLIDEAN: return euclidean(dx, dy);
    case HeuristicType::OCTILE: return octile(dx, dy);
    case HeuristicType::CHEBYSHEV: return chebyshev(dx, dy);
    }
    return 0.0f;
}

const std::vector<Node*>& AStar::Find(AVec2 startPos, AVec2 endPos) {
    m_path.clear();
    openList.clear();
    m_heap = false;
    m_opened = 0;
    if (!grid->isInside(startPos.x, startPos.y) || !grid->isInside(endPos.x, endPos.y)) return m_path;
    grid->Clear();

    Node* start = &grid->getNode(startPos.x, startPos.y);
    // Clear skips blocked nodes, and the start may be one: a parent left over from an earlier
    // search would otherwise be followed past the start when the route is read back.
    start->ResetSearch();
    Open(start);

    while (!openList.empty()) {
        Node* node = PopBest();
        node->isClosed = true;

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

        if (!m_heap && openList.size() > kSortedListLimit) EnterHeap();
        else if (m_heap && openList.size() <= kSortedListLimit) LeaveHeap();
        if (!m_heap) SortShortList();
    }
    return m_path;
}

Node* AStar::PopBest() {
    if (!m_heap) {
        Node* n = openList.back();
        openList.pop_back();
        return n;
    }
    Node* best = openList.front();
    Node* last = openList.back();
    openList.pop_back();
    if (!openList.empty()) {
        Place(0, last);
        SiftDown(0);
    }
    best->heapIndex = -1;
    return best;
}

void AStar::Open(Node* n) {
    n->isOpened = true;
    n->openOrder = ++m_opened;
    openList.push_back(n);
    if (m_heap) {
        n->heapIndex = int32_t(openList.size() - 1);
        SiftUp(openList.size() - 1);
    }
}

void AStar::Improved(Node* n) {
    // A short list is re-sorted after the expansion anyway; a heap entry only ever gets cheaper.
    if (m_heap) SiftUp(std::size_t(n->heapIndex));
}

// The exact steps decide which of several equal-f nodes stands last, and so the route drawn.
void AStar::SortShortList() {
    auto& v = openList;
    const std::size_t n = v.size();
    if (n < 2) return;
    if (n == 2) {
        if (v[0]->f < v[1]->f) std::swap(v[0], v[1]);
        return;
    }
    if (n == 3) {
        if (v[0]->f < v[1]->f) std::swap(v[0], v[1]);
        if (v[0]->f < v[2]->f) std::swap(v[0], v[2]);
        if (v[1]->f < v[2]->f) std::swap(v[1], v[2]);
        return;
    }
    for (std::size_t i = 1; i < n; ++i) {
        Node* key = v[i];
        std::size_t j = i;
        while (j > 0 && v[j - 1]->f < key->f) {
            v[j] = v[j - 1];
            --j;
        }
        v[j] = key;
    }
}

void AStar::EnterHeap() {
    m_heap = true;
    for (std::size_t i = 0; i < openList.size(); ++i) openList[i]->heapIndex = int32_t(i);
    for (std::size_t i = openList.size() / 2; i-- > 0;) SiftDown(i);
}

void AStar::LeaveHeap() {
    m_heap = false;
    std::sort(openList.begin(), openList.end(), [](const Node* a, const Node* b) { return Better(b, a); });
    for (Node* n : openList) n->heapIndex = -1;
}

void AStar::SiftUp(std::size_t i) {
    Node* n = openList[i];
    while (i > 0) {
        const std::size_t parent = (i - 1) / 2;
        if (!Better(n, openList[parent])) break;
        Place(i, openList[parent]);
        i = parent;
    }
    Place(i, n);
}

void AStar::SiftDown(std::size_t i) {
    const std::size_t size = openList.size();
    Node* n = openList[i];
    for (;;) {
        std::size_t child = 2 * i + 1;
        if (child >= size) break;
        if (child + 1 < size && Better(openList[child + 1], openList[child])) ++child;
        if (!Better(openList[child], n)) break;
        Place(i, openList[child]);
        i = child;
    }
    Place(i, n);
}

} // namespace game
