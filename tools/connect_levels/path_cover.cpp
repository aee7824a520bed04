#include "path_cover.hpp"

#include <algorithm>
#include <cstddef>
#include <deque>

namespace connect_levels {

namespace {

struct Move {
    int p, pEnd, q, qEnd;
};

} // namespace

// Starts from single cells and joins path ends two by two at random. No path may run beside
// itself: such a path can often be shortened, which tends to give a board more than one solution.
// When no join keeps that rule, an end cell passes from one path to the neighbouring path end,
// which reshapes the cover until new joins open up.
std::optional<std::vector<std::vector<int>>> PathCover::Make(const BoardShape& shape, int paths, Rng& rng) {
    const int cells = shape.cells();
    std::vector<std::deque<int>> path(static_cast<std::size_t>(cells));
    std::vector<int> owner(static_cast<std::size_t>(cells));
    std::vector<char> alive(static_cast<std::size_t>(cells), 1);
    for (int i = 0; i < cells; ++i) {
        path[std::size_t(i)] = {i};
        owner[std::size_t(i)] = i;
    }
    int count = cells;
    const int longest = (3 * cells + 2 * paths - 1) / (2 * paths);
    const int maxSteps = 60 * cells;

    auto isEnd = [&](int cell) {
        const auto& pp = path[std::size_t(owner[std::size_t(cell)])];
        return cell == pp.front() || cell == pp.back();
    };
    // Would path q, joined to p at (pEnd, qEnd), touch p anywhere else?
    auto runsBeside = [&](int p, int pEnd, int q, int qEnd) {
        for (int cell : path[std::size_t(q)])
            for (int k = 0; k < shape.aroundCount[std::size_t(cell)]; ++k) {
                const int n = shape.around[std::size_t(cell)][std::size_t(k)];
                if (owner[std::size_t(n)] == p && !(cell == qEnd && n == pEnd)) return true;
            }
        return false;
    };
    auto shortPaths = [&] {
        for (int p = 0; p < cells; ++p)
            if (alive[std::size_t(p)] && path[std::size_t(p)].size() < 3) return true;
        return false;
    };

    std::vector<Move> joins, transfers;
    for (int step = 0; step < maxSteps; ++step) {
        if (count == paths && !shortPaths()) break;
        joins.clear();
        transfers.clear();
        for (int x = 0; x < cells; ++x) {
            if (!isEnd(x)) continue;
            const int q = owner[std::size_t(x)];
            for (int k = 0; k < shape.aroundCount[std::size_t(x)]; ++k) {
                const int y = shape.around[std::size_t(x)][std::size_t(k)];
                const int p = owner[std::size_t(y)];
                if (p == q || !isEnd(y)) continue;
                const auto& qq = path[std::size_t(q)];
                const auto& pp = path[std::size_t(p)];
                if (p < q && count > paths && int(pp.size() + qq.size()) <= longest && !runsBeside(p, y, q, x))
                    joins.push_back({p, y, q, x});
                // x may leave q for p's end y when q keeps a cell and x touches p nowhere else.
                if (qq.size() >= 2 && int(pp.size()) < longest) {
                    bool beside = false;
                    for (int m = 0; m < shape.aroundCount[std::size_t(x)] && !beside; ++m) {
                        const int n = shape.around[std::size_t(x)][std::size_t(m)];
                        beside = n != y && owner[std::size_t(n)] == p;
                    }
                    if (!beside) transfers.push_back({p, y, q, x});
                }
            }
        }
        if (!joins.empty() && rng.Below(4) != 0) {
            // Short paths first, so that lengths stay even and no single cell is left stranded.
            int shortest = cells + 1;
            for (const Move& j : joins)
                shortest = std::min(shortest, int(std::min(path[std::size_t(j.p)].size(), path[std::size_t(j.q)].size())));
            std::vector<Move> pick;
            for (const Move& j : joins)
                if (int(std::min(path[std::size_t(j.p)].size(), path[std::size_t(j.q)].size())) <= shortest + 1)
                    pick.push_back(j);
            const Move j = pick[std::size_t(rng.Below(int(pick.size())))];
            auto& a = path[std::size_t(j.p)];
            auto b = std::move(path[std::size_t(j.q)]);
            path[std::size_t(j.q)].clear();
            if (a.back() != j.pEnd) std::reverse(a.begin(), a.end());
            if (b.front() != j.qEnd) std::reverse(b.begin(), b.end());
            for (int cell : b) {
                a.push_back(cell);
                owner[std::size_t(cell)] = j.p;
            }
            alive[std::size_t(j.q)] = 0;
            --count;
            continue;
        }
        if (transfers.empty()) return std::nullopt;
        const Move t = transfers[std::size_t(rng.Below(int(transfers.size())))];
        auto& from = path[std::size_t(t.q)];
        if (from.front() == t.qEnd) from.pop_front();
        else from.pop_back();
        auto& to = path[std::size_t(t.p)];
        if (to.back() == t.pEnd) to.push_back(t.qEnd);
        else to.push_front(t.qEnd);
        owner[std::size_t(t.qEnd)] = t.p;
    }
    if (count != paths || shortPaths()) return std::nullopt;

    std::vector<std::vector<int>> out;
    for (int p = 0; p < cells; ++p)
        if (alive[std::size_t(p)]) out.emplace_back(path[std::size_t(p)].begin(), path[std::size_t(p)].end());
    return out;
}

} // namespace connect_levels
