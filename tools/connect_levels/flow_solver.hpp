#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "board_shape.hpp"

namespace connect_levels {

/// Counts the ways to join every dot pair by a path so that the paths cover the board. A path
/// may run beside itself and beside its own partner dot, as in the game.
class FlowSolver {
public:
    struct Result {
        int solutions = 0;       ///< counted up to the limit asked for
        long long nodes = 0;     ///< search steps taken (how hard the board is to reason out)
        bool exhausted = false;  ///< the step budget ran out before the count was certain
    };

    /// `dots` holds, per cell, the colour of a dot there (1 … colours) or 0.
    FlowSolver(const BoardShape& shape, const std::vector<int>& dots, int colours);

    Result Count(int limit, long long budget);
    /// The first solution found by the last Count: the colour of every cell.
    const std::vector<int>& FirstSolution() const { return m_first; }

private:
    void Search();
    bool Feasible();

    const BoardShape& m_shape;
    int m_colours;
    std::vector<int> m_colour;   // per cell, 0 = free
    std::vector<int> m_head;     // per colour: the end that grows
    std::vector<int> m_goal;     // per colour: the dot it must reach
    std::vector<char> m_done;
    int m_free = 0;
    int m_limit = 1;
    long long m_budget = 0;
    Result m_result;
    std::vector<int> m_first;
    // Scratch of Feasible.
    std::vector<int> m_region;
    std::vector<int> m_queue;
    std::vector<uint64_t> m_headMask, m_goalMask;
};

} // namespace connect_levels
