/*
 * Tests the connect mode's path search: which route it picks, that routes are shortest, and how
 * neighbours, estimates and step costs are computed. Small open grids pin exact routes as text,
 * while large random grids compare route lengths with a breadth-first search over the same cells.
 * A finder works on a Grid that the test can change between searches, and nodes keep costs and
 * parents from earlier searches, so several tests search repeatedly with one finder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <random>
#include <string>
#include <vector>

#include "connect_mode/pathfinding/a_star.hpp"
#include "connect_mode/pathfinding/grid.hpp"

namespace game {
namespace {

// Opens each cell explicitly, so the tests do not rest on the state a new Grid starts in.
Grid OpenGrid(int col, int row) {
    Grid g(col, row);
    for (int x = 0; x < col; ++x)
        for (int y = 0; y < row; ++y) g.setWalk(x, y, true);
    return g;
}

// Copies the coordinates out of the nodes, so the result stays valid whatever later searches do to
// them.
std::vector<AVec2> Route(AStar& finder, AVec2 from, AVec2 to) {
    std::vector<AVec2> out;
    for (const Node* n : finder.Find(from, to)) out.emplace_back(n->x, n->y);
    return out;
}

std::string Text(const std::vector<AVec2>& route) {
    std::string s;
    for (const AVec2& p : route) {
        s += '(';
        s += std::to_string(p.x);
        s += ',';
        s += std::to_string(p.y);
        s += ')';
    }
    return s;
}

std::string Text(const Grid::Neighbours& around) {
    std::vector<AVec2> cells;
    for (const Node* n : around) cells.emplace_back(n->x, n->y);
    return Text(cells);
}

struct RouteCase {
    const char* name;
    AVec2 from, to;
    std::vector<AVec2> expected;
};

class ConnectAStarRoutes : public ::testing::TestWithParam<RouteCase> {};

// The tie-break among equal-f nodes decides which of several shortest routes is drawn.
TEST_P(ConnectAStarRoutes, OpenFiveByFiveGivesTheExactRoute) {
    Grid grid = OpenGrid(5, 5);
    AStar finder(grid, DiagonalMovement::NEVER, HeuristicType::MANHATTAN);
    EXPECT_EQ(Text(Route(finder, GetParam().from, GetParam().to)), Text(GetParam().expected));
}

// From (0,0) to (2,2) there are six shortest routes and to (1,2) there are three, so a length
// check could not tell them apart. A search that starts at its end gives that one cell, not an
// empty route.
INSTANTIATE_TEST_SUITE_P(
    OpenGrid, ConnectAStarRoutes,
    ::testing::Values(RouteCase{"to_2_2", {0, 0}, {2, 2}, {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}}},
                      // The three-entry sort is not order-keeping: (0,1) ends up last.
                      RouteCase{"to_1_2", {0, 0}, {1, 2}, {{0, 0}, {0, 1}, {0, 2}, {1, 2}}},
                      RouteCase{"start_is_end", {3, 1}, {3, 1}, {{3, 1}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ConnectAStar, EnclosedOrOutsideEndGivesNoRoute) {
    Grid grid = OpenGrid(5, 5);
    // These four cells are the straight neighbours of (2,2). With diagonal movement off, nothing
    // can slip in between them.
    for (AVec2 wall : {AVec2{1, 2}, AVec2{3, 2}, AVec2{2, 1}, AVec2{2, 3}}) grid.setWalk(wall.x, wall.y, false);
    AStar finder(grid, DiagonalMovement::NEVER, HeuristicType::MANHATTAN);
    EXPECT_TRUE(finder.Find({0, 0}, {2, 2}).empty());
    // Columns run from 0 to 4, so x = 5 is the first one outside.
    EXPECT_TRUE(finder.Find({0, 0}, {5, 0}).empty());
    EXPECT_TRUE(finder.Find({-1, 0}, {2, 2}).empty());
    // A blocked end is never reached: the caller opens it first.
    grid.setWalk(4, 4, false);
    EXPECT_TRUE(finder.Find({0, 0}, {4, 4}).empty());
}

TEST(ConnectAStar, BlockedStartLeftFromAnEarlierSearchDoesNotLeakIntoTheRoute) {
    Grid grid = OpenGrid(5, 5);
    AStar finder(grid, DiagonalMovement::NEVER, HeuristicType::MANHATTAN);
    ASSERT_EQ(finder.Find({0, 0}, {2, 2}).size(), 5u); // (2,2) now has a parent
    grid.setWalk(2, 2, false);                          // Clear will skip it from now on
    // A leftover parent on (2,2) would carry the walk back from the end past the start, so the
    // whole route is compared. The blocked cell itself may still serve as the start.
    EXPECT_EQ(Text(Route(finder, {2, 2}, {2, 4})), "(2,2)(2,3)(2,4)");
}

// Beyond the sorted-list length the open nodes move to a heap and back; the routes must stay
// shortest, also for a second search by the same finder.
class ConnectAStarLarge : public ::testing::TestWithParam<HeuristicType> {};

TEST_P(ConnectAStarLarge, ClutteredGridsGiveShortestRoutes) {
    // The generator's sequence is fixed by the standard, and plain remainders are used instead of
    // library distributions, whose results vary between implementations. The grids are therefore
    // the same everywhere.
    std::mt19937 rng(7);
    for (int round = 0; round < 40; ++round) {
        // Sides run from 8 to 32. Rounds 25 to 39 repeat the sides 8 to 22 with different walls,
        // because the generator carries on.
        const int n = 8 + round % 25;
        Grid grid(n, n);
        std::vector<int> walk(size_t(n * n));
        // About a quarter of the cells become walls.
        for (int i = 0; i < n * n; ++i) walk[size_t(i)] = (rng() % 100) >= 25;
        // The two opposite corners are the ends of the search and must stay open.
        walk[0] = walk[size_t(n * n - 1)] = 1;
        for (int x = 0; x < n; ++x)
            for (int y = 0; y < n; ++y) grid.setWalk(x, y, walk[size_t(x * n + y)] != 0);

        // -1 means not visited yet, and after the loop it means unreachable.
        std::vector<int> dist(size_t(n * n), -1);
        std::deque<int> q{0};
        dist[0] = 0;
        while (!q.empty()) {
            const int c = q.front();
            q.pop_front();
            // Undoes the index x * n + y: with n = 8, cell (2,3) is 19, and 19 / 8 = 2, 19 % 8 =
            // 3.
            const int x = c / n, y = c % n;
            const int dx[] = {0, 1, 0, -1}, dy[] = {1, 0, -1, 0};
            for (int k = 0; k < 4; ++k) {
                const int nx = x + dx[k], ny = y + dy[k];
                // The neighbour may lie at -1 or n. isWalk is asked first and has to refuse such a
                // cell, since the index after it would be wrong or out of bounds.
                if (grid.isWalk(nx, ny) && dist[size_t(nx * n + ny)] < 0) {
                    dist[size_t(nx * n + ny)] = dist[size_t(c)] + 1;
                    q.push_back(nx * n + ny);
                }
            }
        }

        AStar finder(grid, DiagonalMovement::NEVER, GetParam());
        const auto& route = finder.Find({0, 0}, {n - 1, n - 1});
        const int best = dist[size_t(n * n - 1)];
        if (best < 0) {
            EXPECT_TRUE(route.empty()) << "round " << round;
            continue;
        }
        // `best` counts steps and the route counts cells, including the start, hence one more.
        ASSERT_EQ(int(route.size()), best + 1) << "round " << round;
        for (size_t i = 1; i < route.size(); ++i) {
            // A sum of exactly 1 rules out diagonal steps, jumps and repeated cells.
            EXPECT_EQ(std::abs(route[i]->x - route[i - 1]->x) + std::abs(route[i]->y - route[i - 1]->y), 1);
            EXPECT_TRUE(route[i]->isWalk);
        }
        // The same finder and grid again: nothing may be left from the last search, and the same
        // ends give the same route.
        const std::vector<Node*> first(route.begin(), route.end());
        // The reverse search comes between the two equal ones, so the nodes hold costs and parents
        // that point the other way when the first query is repeated.
        EXPECT_EQ(int(finder.Find({n - 1, n - 1}, {0, 0}).size()), best + 1) << "round " << round;
        const auto& again = finder.Find({0, 0}, {n - 1, n - 1});
        // Comparing node pointers compares cells, as both routes come from the same grid.
        EXPECT_TRUE(std::equal(first.begin(), first.end(), again.begin(), again.end())) << "round " << round;
    }
}

// Steps of the shortest 4-neighbour route from `from` to every cell; -1 where none reaches.
std::vector<int> BreadthFirst(const Grid& grid, int n, AVec2 from) {
    std::vector<int> dist(size_t(n * n), -1);
    std::deque<AVec2> q{from};
    // The start gets distance 0 without a check that it is walkable, so callers open it
    // beforehand.
    dist[size_t(from.x * n + from.y)] = 0;
    while (!q.empty()) {
        const AVec2 c = q.front();
        q.pop_front();
        const int dx[] = {0, 1, 0, -1}, dy[] = {1, 0, -1, 0};
        for (int k = 0; k < 4; ++k) {
            const int nx = c.x + dx[k], ny = c.y + dy[k];
            if (grid.isWalk(nx, ny) && dist[size_t(nx * n + ny)] < 0) {
                dist[size_t(nx * n + ny)] = dist[size_t(c.x * n + c.y)] + 1;
                q.push_back({nx, ny});
            }
        }
    }
    return dist;
}

// When the open set fell back from the heap to the short list it came back in reverse, so the worst
// node was expanded next and routes came out two to four cells too long.
TEST(ConnectAStar, ARouteThatLeavesTheHeapStaysShortest) {
    Grid grid = OpenGrid(9, 9);
    grid.setWalk(3, 5, false);
    grid.setWalk(2, 0, false);
    AStar finder(grid, DiagonalMovement::NEVER, HeuristicType::MANHATTAN);
    // The ends differ by 5 in x and 5 in y, so 10 steps and 11 cells is the least possible, and
    // the two walls do not lengthen it. The next query needs 2 + 7 = 9 steps, thus 10 cells.
    EXPECT_EQ(finder.Find({8, 1}, {3, 6}).size(), 11u) << "13 cells before";
    EXPECT_EQ(finder.Find({1, 1}, {3, 8}).size(), 10u);
}

TEST_P(ConnectAStarLarge, RandomQueriesOnSeededRandomGridsMatchBreadthFirstSearch) {
    std::mt19937 rng(2024);
    int queries = 0, reachable = 0;
    for (int round = 0; round < 300; ++round) {
        // Sides are 5 to 24, and the share of walls is 0 to 39 percent per grid.
        const int n = 5 + int(rng() % 20);
        const int blocked = int(rng() % 40);
        Grid grid(n, n);
        for (int x = 0; x < n; ++x)
            for (int y = 0; y < n; ++y) grid.setWalk(x, y, int(rng() % 100) >= blocked);
        AStar finder(grid, DiagonalMovement::NEVER, GetParam());
        for (int q = 0; q < 10; ++q, ++queries) {
            // Braced initialisers are evaluated left to right, so x is drawn before y on every
            // compiler and the seed gives the same queries.
            const AVec2 from{int(rng() % unsigned(n)), int(rng() % unsigned(n))};
            const AVec2 to{int(rng() % unsigned(n)), int(rng() % unsigned(n))};
            // Opened before the breadth-first search so that both searches see the same grid.
            // Cells opened here stay open for the remaining queries of the round.
            grid.setWalk(from.x, from.y, true);
            grid.setWalk(to.x, to.y, true);
            const int best = BreadthFirst(grid, n, from)[size_t(to.x * n + to.y)];
            const auto& route = finder.Find(from, to);
            const std::string where = "grid " + std::to_string(round) + " (" + std::to_string(n) + "x" + std::to_string(n) +
                                      "), " + Text(std::vector<AVec2>{from, to});
            if (best < 0) {
                EXPECT_TRUE(route.empty()) << where;
                continue;
            }
            ++reachable;
            ASSERT_EQ(int(route.size()), best + 1) << where;
            EXPECT_EQ(route.front()->x, from.x);
            EXPECT_EQ(route.back()->y, to.y);
        }
    }
    EXPECT_GT(reachable, queries / 2) << "the grids must mostly connect to test anything";
}

std::string EstimateName(const ::testing::TestParamInfo<HeuristicType>& info) {
    // Indexed by the enumerator's integer value, so the order must match HeuristicType. "octile"
    // keeps its place in the table although the suite does not run it.
    static const char* const names[] = {"manhattan", "euclidean", "octile", "chebyshev"};
    return names[int(info.param)];
}

// A* promises shortest routes only when the estimate does not exceed the real cost. The octile
// estimate is left out because it can: for 3 by 4 it is 16, while a route takes 7 steps.
INSTANTIATE_TEST_SUITE_P(Estimates, ConnectAStarLarge,
                         ::testing::Values(HeuristicType::MANHATTAN, HeuristicType::CHEBYSHEV, HeuristicType::EUCLIDEAN),
                         EstimateName);

TEST(ConnectAStar, DiagonalRulesChooseNeighboursInOrder) {
    // Around (1,1) of a 3 × 3 grid with (1,2) blocked, i.e. s0 false.
    struct Case {
        DiagonalMovement mode;
        std::string expected;
    };
    // The straight neighbours come first, then the diagonals. The wall at (1,2) touches (0,2) and
    // (2,2), so ONLYWHENNOOBSTACLES drops both, while IFATMOSTONEOBSTACLE keeps them because each
    // has another open side. An unknown mode falls back to straight steps.
    const Case cases[] = {
        {DiagonalMovement::ALWAYS, "(2,1)(1,0)(0,1)(0,2)(2,2)(2,0)(0,0)"},
        {DiagonalMovement::NEVER, "(2,1)(1,0)(0,1)"},
        {DiagonalMovement::IFATMOSTONEOBSTACLE, "(2,1)(1,0)(0,1)(0,2)(2,2)(2,0)(0,0)"},
        {DiagonalMovement::ONLYWHENNOOBSTACLES, "(2,1)(1,0)(0,1)(2,0)(0,0)"},
        {static_cast<DiagonalMovement>(9), "(2,1)(1,0)(0,1)"},
    };
    for (const Case& c : cases) {
        Grid grid = OpenGrid(3, 3);
        grid.setWalk(1, 2, false);
        EXPECT_EQ(Text(grid.find(grid.getNode(1, 1), c.mode)), c.expected) << int(c.mode);
    }
    // With (0,1) and (1,2) both blocked, the diagonal (0,2) between them has no open side.
    Grid grid = OpenGrid(3, 3);
    grid.setWalk(1, 2, false);
    grid.setWalk(0, 1, false);
    // (2,2) still has (2,1) open beside it and (0,0) has (1,0), so these diagonals remain.
    EXPECT_EQ(Text(grid.find(grid.getNode(1, 1), DiagonalMovement::IFATMOSTONEOBSTACLE)), "(2,1)(1,0)(2,2)(2,0)(0,0)");
}

TEST(ConnectAStar, HeuristicsAndStepCosts) {
    Grid grid = OpenGrid(4, 4);
    struct Case {
        HeuristicType type;
        float expected;
    };
    // F is 5 - 1 = 4, which makes the octile estimate 4 * 3 + 4 = 16. An unknown type estimates 0.
    const float F = std::sqrt(9.0f + 16.0f) - 1.0f;
    const Case cases[] = {{HeuristicType::MANHATTAN, 7.0f},
                          {HeuristicType::EUCLIDEAN, 5.0f},
                          {HeuristicType::OCTILE, F * 3.0f + 4.0f},
                          {HeuristicType::CHEBYSHEV, 4.0f},
                          {static_cast<HeuristicType>(7), 0.0f}};
    for (const Case& c : cases) {
        AStar finder(grid, DiagonalMovement::NEVER, c.type);
        EXPECT_FLOAT_EQ(finder.doCost(3.0f, 4.0f), c.expected) << int(c.type);
    }
    // Swapping the arguments gives the same 16, since F multiplies the smaller one.
    EXPECT_FLOAT_EQ(AStar::octile(4.0f, 3.0f), F * 3.0f + 4.0f);

    // Diagonal steps cost 1.4, not the square root of two.
    AStar diagonal(grid, DiagonalMovement::ALWAYS, HeuristicType::OCTILE);
    const auto& route = diagonal.Find({0, 0}, {3, 3});
    ASSERT_EQ(route.size(), 4u);
    // Three diagonal steps of 1.4 add up to 4.2, where the square root of two would give about
    // 4.24.
    EXPECT_FLOAT_EQ(route.back()->g, 4.2f);
}

} // namespace
} // namespace game
