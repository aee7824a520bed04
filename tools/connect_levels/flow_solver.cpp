/*
 * Counts full-board solutions by depth-first search with backtracking. Count resets the result and
 * starts Search, which moves one colour's head on by a cell, asks Feasible whether the board can
 * still work out, and recurses. They share one board held in the members, so each move is undone
 * before the next is tried. After a count the board holds just the dots again, and Count can be
 * called anew.
 */
#include "flow_solver.hpp"

#include <algorithm>

namespace connect_levels {

// The shape is kept by reference and must outlive the solver. Dot values index the per-colour
// vectors, so they must lie in 0 … colours; slot 0 is unused.
FlowSolver::FlowSolver(const BoardShape& shape, const std::vector<int>& dots, int colours)
    : m_shape(shape), m_colours(colours), m_colour(dots), m_head(std::size_t(colours) + 1, -1),
      m_goal(std::size_t(colours) + 1, -1), m_done(std::size_t(colours) + 1, 0) {
    for (int i = 0; i < shape.cells(); ++i) {
        const int c = dots[std::size_t(i)];
        if (c == 0) {
            ++m_free;
            continue;
        }
        // In cell order the first dot of a colour becomes the end that grows, the second its goal.
        if (m_head[std::size_t(c)] < 0) m_head[std::size_t(c)] = i;
        else m_goal[std::size_t(c)] = i;
    }
    m_region.assign(std::size_t(shape.cells()), -1);
}

FlowSolver::Result FlowSolver::Count(int limit, long long budget) {
    m_limit = limit;
    m_budget = budget;
    m_result = {};
    m_first.clear();
    // A colour without both dots can never be joined: the result is no solutions and no steps.
    for (int c = 1; c <= m_colours; ++c)
        if (m_head[std::size_t(c)] < 0 || m_goal[std::size_t(c)] < 0) return m_result;
    if (Feasible()) Search();
    return m_result;
}

void FlowSolver::Search() {
    if (m_result.solutions >= m_limit || m_result.exhausted) return;
    // The step that goes over the budget marks the count as uncertain, and the calls above then
    // unwind without trying more.
    if (++m_result.nodes > m_budget) {
        m_result.exhausted = true;
        return;
    }
    // The colour with the fewest ways on; a colour with none ends this branch.
    int best = -1, bestMoves = 99;
    bool anyOpen = false;
    for (int c = 1; c <= m_colours; ++c) {
        if (m_done[std::size_t(c)]) continue;
        anyOpen = true;
        const int h = m_head[std::size_t(c)];
        int moves = 0;
        for (int k = 0; k < m_shape.aroundCount[std::size_t(h)]; ++k) {
            const int n = m_shape.around[std::size_t(h)][std::size_t(k)];
            // The goal cell is coloured from the start, so it needs its own test to count as a way
            // on.
            if (m_colour[std::size_t(n)] == 0 || n == m_goal[std::size_t(c)]) ++moves;
        }
        if (moves == 0) return;
        if (moves < bestMoves) {
            bestMoves = moves;
            best = c;
        }
    }
    if (!anyOpen) {
        // Joining all colours is not enough, the board must be full too. Only the first solution
        // is copied.
        if (m_free == 0) {
            if (m_result.solutions++ == 0) m_first = m_colour;
        }
        return;
    }

    const int c = best;
    const int h = m_head[std::size_t(c)];
    for (int k = 0; k < m_shape.aroundCount[std::size_t(h)]; ++k) {
        const int n = m_shape.around[std::size_t(h)][std::size_t(k)];
        if (n == m_goal[std::size_t(c)]) {
            // Closing a path fills no cell, so m_done is all there is to undo. The other
            // neighbours are still tried, since a path may run past its goal and reach it later.
            m_done[std::size_t(c)] = 1;
            if (Feasible()) Search();
            m_done[std::size_t(c)] = 0;
        } else if (m_colour[std::size_t(n)] == 0) {
            m_colour[std::size_t(n)] = c;
            m_head[std::size_t(c)] = n;
            --m_free;
            if (Feasible()) Search();
            // Put back before the stop check below, so that the board is restored even when the
            // search is cut short.
            ++m_free;
            m_head[std::size_t(c)] = h;
            m_colour[std::size_t(n)] = 0;
        }
        if (m_result.solutions >= m_limit || m_result.exhausted) return;
    }
}

// Two cheap necessary conditions: every free cell can still be passed through, and every free
// region and every open colour can still be joined up.
bool FlowSolver::Feasible() {
    const int cells = m_shape.cells();
    // Only the head and goal of an unjoined colour can take a path on; cells in the middle of a
    // path are walls.
    auto openEnd = [&](int n) {
        const int c = m_colour[std::size_t(n)];
        if (c == 0 || m_done[std::size_t(c)]) return false;
        return n == m_head[std::size_t(c)] || n == m_goal[std::size_t(c)];
    };
    for (int i = 0; i < cells; ++i) {
        if (m_colour[std::size_t(i)] != 0) continue;
        int ways = 0;
        for (int k = 0; k < m_shape.aroundCount[std::size_t(i)]; ++k) {
            const int n = m_shape.around[std::size_t(i)][std::size_t(k)];
            if (m_colour[std::size_t(n)] == 0 || openEnd(n)) ++ways;
        }
        // All dots are already placed, so a path must both enter and leave a free cell. A free
        // corner with one neighbour walled off has a single way and rules the board out.
        if (ways < 2) return false;
    }

    std::fill(m_region.begin(), m_region.end(), -1);
    int regions = 0;
    m_headMask.clear();
    m_goalMask.clear();
    for (int i = 0; i < cells; ++i) {
        if (m_colour[std::size_t(i)] != 0 || m_region[std::size_t(i)] >= 0) continue;
        const int r = regions++;
        m_headMask.push_back(0);
        m_goalMask.push_back(0);
        m_queue.clear();
        m_queue.push_back(i);
        m_region[std::size_t(i)] = r;
        // Flood fill: the queue grows while it is read, until the region has no unvisited free
        // cell.
        for (std::size_t q = 0; q < m_queue.size(); ++q) {
            const int cell = m_queue[q];
            for (int k = 0; k < m_shape.aroundCount[std::size_t(cell)]; ++k) {
                const int n = m_shape.around[std::size_t(cell)][std::size_t(k)];
                const int c = m_colour[std::size_t(n)];
                if (c == 0) {
                    if (m_region[std::size_t(n)] < 0) {
                        m_region[std::size_t(n)] = r;
                        m_queue.push_back(n);
                    }
                } else if (!m_done[std::size_t(c)]) {
                    // Bit c stands for colour c, so colours must stay below 64.
                    if (n == m_head[std::size_t(c)]) m_headMask[std::size_t(r)] |= uint64_t(1) << c;
                    if (n == m_goal[std::size_t(c)]) m_goalMask[std::size_t(r)] |= uint64_t(1) << c;
                }
            }
        }
    }
    // Some colour must enter the region from its head and leave it to its goal. A region touched
    // by the head of colour 1 and the goal of colour 2 has masks 2 and 4, which share no bit, so
    // it can never be filled.
    for (int r = 0; r < regions; ++r)
        if ((m_headMask[std::size_t(r)] & m_goalMask[std::size_t(r)]) == 0) return false;
    for (int c = 1; c <= m_colours; ++c) {
        if (m_done[std::size_t(c)]) continue;
        // A head beside its goal can close without crossing any free region.
        if (m_shape.Touch(m_head[std::size_t(c)], m_goal[std::size_t(c)])) continue;
        bool joined = false;
        const uint64_t bit = uint64_t(1) << c;
        for (int r = 0; r < regions && !joined; ++r)
            joined = (m_headMask[std::size_t(r)] & bit) && (m_goalMask[std::size_t(r)] & bit);
        if (!joined) return false;
    }
    return true;
}

} // namespace connect_levels
