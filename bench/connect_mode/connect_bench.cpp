/*
 * Times three parts of the connect mode: path search on open and cluttered square grids, one drag
 * step that cuts through a finished path, and the loading of the level configuration. The two
 * search benchmarks share RunFind, which builds its fields before the timed loop and reports the
 * mean route length beside the time. The drag benchmark puts a single generated level into the
 * global table game::Configs::TG00301, plays it through a board model and clears the table at the
 * end.
 */
#include <benchmark/benchmark.h>

#include <deque>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "connect_mode/configs.hpp"
#include "connect_mode/g3_board_generator.hpp"
#include "connect_mode/pathfinding/a_star.hpp"
#include "connect_mode/pathfinding/grid.hpp"
#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"

namespace {

using game::AStar;
using game::AVec2;
using game::Grid;

// Breadth-first flood through walkable cells in the four straight directions. A cell is marked
// when it is queued, not when it is taken out, so it enters the queue at most once. The start is
// indexed unchecked and must lie inside the grid.
bool Reachable(const Grid& g, AVec2 from, AVec2 to) {
    std::vector<char> seen(size_t(g.col) * size_t(g.row), 0);
    std::deque<AVec2> q{from};
    seen[size_t(from.x) * size_t(g.row) + size_t(from.y)] = 1;
    while (!q.empty()) {
        const AVec2 c = q.front();
        q.pop_front();
        if (c == to) return true;
        const int dx[] = {0, 1, 0, -1}, dy[] = {1, 0, -1, 0};
        for (int k = 0; k < 4; ++k) {
            const AVec2 n{c.x + dx[k], c.y + dy[k]};
            // This test has to come before the lookup in seen: a neighbour of an edge cell can
            // have x = -1, and the index below has no range check of its own.
            if (!g.isWalk(n.x, n.y)) continue;
            char& s = seen[size_t(n.x) * size_t(g.row) + size_t(n.y)];
            if (!s) {
                s = 1;
                q.push_back(n);
            }
        }
    }
    return false;
}

// Corner to corner; with `blocked` > 0 that share of cells is blocked at random (corners open),
// redrawn until the far corner can be reached.
struct Field {
    // Must stay declared before finder: members are initialised in declaration order, and the
    // finder's constructor takes the grid.
    Grid grid;
    AStar finder;
    Field(int side, int blockedPercent, unsigned seed)
        : grid(side, side), finder(grid, game::DiagonalMovement::NEVER, game::HeuristicType::MANHATTAN) {
        // A fixed seed gives the same layouts on every run. The draw is 0 to 99, so 20 percent
        // blocks on 0 to 19 and 0 percent blocks nothing. The loop ends only once a route exists,
        // so the share must leave room for one; at 100 a side of 5 would never finish.
        std::mt19937 rng(seed);
        do {
            for (int x = 0; x < side; ++x)
                for (int y = 0; y < side; ++y) grid.setWalk(x, y, int(rng() % 100) >= blockedPercent);
            grid.setWalk(0, 0, true);
            grid.setWalk(side - 1, side - 1, true);
        } while (!Reachable(grid, {0, 0}, {side - 1, side - 1}));
    }
};

void RunFind(benchmark::State& state, int blockedPercent) {
    const int side = int(state.range(0));
    constexpr int kFields = 8;
    std::vector<std::unique_ptr<Field>> fields;
    for (int i = 0; i < kFields; ++i) fields.push_back(std::make_unique<Field>(side, blockedPercent, 1000u + unsigned(i)));
    // A board searches its own grid frame after frame, so each field gets a run of searches
    // before the next one; eight fields keep one lucky layout from setting the figure.
    size_t i = 0, nodes = 0;
    for (auto _ : state) {
        // Searches 0 to 63 use field 0, 64 to 127 field 1, and search 512 comes back to field 0.
        Field& f = *fields[(i++ / 64) % kFields];
        const auto& route = f.finder.Find({0, 0}, {side - 1, side - 1});
        nodes += route.size();
        benchmark::DoNotOptimize(route.data());
    }
    // The complexity fit is made against the number of cells, not the side: side 128 counts as
    // 16384.
    state.SetComplexityN(int64_t(side) * side);
    state.counters["route_cells"] = benchmark::Counter(double(nodes) / double(state.iterations()));
}

void BM_AStarFindOpen(benchmark::State& state) { RunFind(state, 0); }
void BM_AStarFindCluttered(benchmark::State& state) { RunFind(state, 20); }
BENCHMARK(BM_AStarFindOpen)->Arg(5)->Arg(9)->Arg(15)->Arg(32)->Arg(64)->Arg(128)->Complexity();
BENCHMARK(BM_AStarFindCluttered)->Arg(5)->Arg(9)->Arg(15)->Arg(32)->Arg(64)->Arg(128)->Complexity();

// 9 × 9, one colour per row with its dots in the first and last column.
std::string RowsLevel() {
    // Writes 81 pairs in row-major order, each a colour and a number that is 0 at both ends of the
    // row. Row 4 becomes [5,0],[5,1] and so on to [5,7],[5,0].
    std::string maps = "[";
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) {
            if (r || c) maps += ",";
            maps += '[';
            maps += std::to_string(r + 1);
            maps += ',';
            maps += std::to_string(c == 0 || c == 8 ? 0 : c);
            maps += ']';
        }
    return maps + "]";
}

// Centre of a cell in board coordinates, with rows counted downwards from the top edge. With a
// cell width of 60, column 0 lies at x = -252.5 and column 1 at -192.5.
engine::Vector2 At(const game::G3BoardGenerator& m, int row, int col) {
    return {-282.5f + (float(col) + 0.5f) * m.Cell_width(), 282.5f - (float(row) + 0.5f) * m.Cell_height()};
}

// Colour 1 runs from its dot down column 1 to the bottom row in one step, crossing the complete
// row-4 path and freeing its seven cells beyond the crossing.
void BM_DragStepCutsAPath(benchmark::State& state) {
    engine::Log::SetEcho(false);
    game::Configs::TG00301.clear();
    game::Configs::TG00301.Add("9", game::LevelModel{9, 0, 0, 0, 9, 9, 9, RowsLevel(), 0});
    game::G3BoardGenerator model;
    int pieces = 0;
    model.DoAddBlockHandle.Subscribe([&](int) { ++pieces; });
    model.DoRemoveBlockHandle.Subscribe([&](int) { --pieces; });
    model.DoRefreshHandle.Subscribe([] {});
    model.StartNewGame(9);
    int anchor = -1;
    // Completes row 4 again, then picks up the dot of row 0 and moves it to column 1, where the
    // measured step begins. The anchor is taken afresh each time, as the timed drop needs the one
    // from the latest click.
    auto setUp = [&] {
        model.CheckDropPos(model.CheckClickPos(At(model, 4, 0)), At(model, 4, 8));
        anchor = model.CheckClickPos(At(model, 0, 0));
        model.CheckDropPos(anchor, At(model, 0, 1));
    };
    setUp();
    for (auto _ : state) {
        benchmark::DoNotOptimize(model.CheckDropPos(anchor, At(model, 8, 1)));
        state.PauseTiming();
        setUp();
        state.ResumeTiming();
    }
    // Index 37 is row 4, column 1, the cell where the paths cross, and row 4 has colour 5. The
    // set-up also runs after the last measured step, so a different colour here means the steps
    // were not all cutting a complete path.
    if (model.Maps()[4 * 9 + 1].color != 5) state.SkipWithError("the set-up did not restore row 4");
    game::Configs::TG00301.clear();
}
BENCHMARK(BM_DragStepCutsAPath);

void BM_LoadConfig(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::Resources::SetContentRoot(LINKMOJI_CONTENT_DIR);
    size_t levels = 0;
    for (auto _ : state) levels = game::Configs::LoadConfig();
    state.counters["levels"] = double(levels);
    // Without this check a load that fails early would show up as a very fast one.
    if (levels < 100) state.SkipWithError("the level file did not load");
}
BENCHMARK(BM_LoadConfig)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
