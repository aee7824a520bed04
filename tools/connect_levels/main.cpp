// Writes the connect mode's level file: random full-board path covers from 5 × 5 to 10 × 10, each
// checked to have exactly one solution that fills the board, easy to hard. Difficulty is the
// solver's search effort; over each block of 20 levels its mean never falls by more than a tenth
// from one block to the next. The same seed always writes the same file. `--check FILE` solves a
// level file again and holds it to the same rules, printing each block's difficulty.
#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "board_shape.hpp"
#include "connect_mode/level_check.hpp"
#include "connect_mode/level_model.hpp"
#include "flow_solver.hpp"
#include "path_cover.hpp"

using namespace connect_levels;

namespace {

constexpr int kFirstId = 30001;
constexpr long long kSolverBudget = 4'000'000;
constexpr int kTriesPerLevel = 3000;
constexpr std::size_t kBlock = 20;
constexpr double kMostFall = 0.10;

// Levels of each size, in blocks of 20 so that no block mixes two sizes, and the colour counts
// its boards are drawn with (within a size, more colours means shorter paths and an easier board).
// Each size draws more boards than it keeps, so that its easiest kept block can start no easier
// than the smaller size ended. 400 levels with the guide's board first.
struct SizePlan {
    int side;
    int levels;
    std::vector<int> colours;
    int drawn;
};
const std::vector<SizePlan> kPlan = {
    {5, 40, {5, 4}, 60},          {6, 60, {6, 5, 4}, 120},       {7, 60, {7, 6, 5}, 130},
    {8, 80, {8, 7, 6}, 180},      {9, 80, {10, 9, 8, 7}, 190},   {10, 80, {12, 11, 10, 9, 8}, 200},
};

// The game cycles through the table and never replays its first level after the first pass, so
// a table of one level leaves nothing to play.
constexpr std::size_t kFewestLevels = 2;

// The first board: the novice guide walks the player through it colour by colour.
const char* kGuideMaps = "[[3,7],[3,6],[3,5],[3,4],[3,3],[3,8],[2,2],[2,3],[2,0],[3,2],[3,0],[2,1],[4,0],"
                         "[3,0],[3,1],[1,0],[2,0],[4,1],[4,0],[1,0],[1,5],[1,4],[1,3],[1,2],[1,1]]";

// A board with its solver findings. The maps text also serves as its identity when duplicates are
// looked for, and nodes is the measure of difficulty it is sorted by.
struct Made {
    int side = 0;
    int colours = 0;
    std::string maps;
    long long nodes = 0;
    bool unique = false;
};

// Writes a cover in one fixed form, so the same cover gives the same text whatever order and
// direction its paths were found in; the duplicate check relies on this. Paths start at their
// lower end cell and are coloured by ascending start. The path 7, 2, 1 becomes 1, 2, 7, and its
// cells get the orders 0, 1, 0. No path may be empty.
std::string MapsOf(const BoardShape& shape, std::vector<std::vector<int>> paths) {
    for (auto& p : paths)
        if (p.back() < p.front()) std::reverse(p.begin(), p.end());
    std::sort(paths.begin(), paths.end(), [](const auto& a, const auto& b) { return a.front() < b.front(); });
    std::vector<int> colour(static_cast<std::size_t>(shape.cells())), order(static_cast<std::size_t>(shape.cells()));
    for (std::size_t c = 0; c < paths.size(); ++c) {
        const auto& p = paths[c];
        for (std::size_t k = 0; k < p.size(); ++k) {
            colour[std::size_t(p[k])] = int(c) + 1;
            // Both ends get 0, which is how DotsOf tells dots from the cells between them.
            order[std::size_t(p[k])] = (k == 0 || k + 1 == p.size()) ? 0 : int(k);
        }
    }
    std::string out = "[";
    for (int i = 0; i < shape.cells(); ++i) {
        if (i) out += ",";
        out += '[';
        out += std::to_string(colour[std::size_t(i)]);
        out += ',';
        out += std::to_string(order[std::size_t(i)]);
        out += ']';
    }
    return out + "]";
}

// Reads the dots back from the text that goes into the file, so the solver judges what is written
// and not the cover it came from. A cell [3,0] gives 3, a cell [3,4] gives 0.
std::vector<int> DotsOf(const std::string& maps) {
    game::LevelCheck::NodeConfig config;
    game::LevelCheck::ParseMaps(maps, config);
    std::vector<int> dots;
    for (const auto& cell : config) dots.push_back(cell[1] == 0 ? cell[0] : 0);
    return dots;
}

Made Solve(int side, int colours, const std::string& maps) {
    BoardShape shape(side, side);
    FlowSolver solver(shape, DotsOf(maps), colours);
    const auto r = solver.Count(2, kSolverBudget);
    return {side, colours, maps, r.nodes, r.solutions == 1 && !r.exhausted};
}

double Mean(const std::vector<Made>& levels, std::size_t from, std::size_t to) {
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) sum += double(levels[i].nodes);
    return to > from ? sum / double(to - from) : 0.0;
}

// Prints each block's difficulty; returns the problems: a level without exactly one solution, a
// size outside 5 x 5 … 10 x 10, a size smaller than the one before it, a block easier by more
// than a tenth than the block before.
std::vector<std::string> Review(const std::vector<Made>& levels) {
    std::vector<std::string> problems;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const Made& m = levels[i];
        if (!m.unique) problems.push_back("level " + std::to_string(i + 1) + " has not exactly one solution");
        if (m.side < 5 || m.side > 10) problems.push_back("level " + std::to_string(i + 1) + " is not 5 x 5 to 10 x 10");
        if (i > 0 && m.side < levels[i - 1].side) problems.push_back("level " + std::to_string(i + 1) + " is smaller than the one before");
    }
    double before = 0;
    for (std::size_t b = 0; b * kBlock < levels.size(); ++b) {
        const std::size_t from = b * kBlock, to = std::min(levels.size(), from + kBlock);
        const double mean = Mean(levels, from, to);
        std::printf("  block %2zu  levels %3zu-%3zu  %dx%d to %dx%d  difficulty %.0f solver steps a level\n", b + 1, from + 1, to,
                    levels[from].side, levels[from].side, levels[to - 1].side, levels[to - 1].side, mean);
        if (b > 0 && mean < before * (1.0 - kMostFall))
            problems.push_back("block " + std::to_string(b + 1) + " is easier than block " + std::to_string(b) + " by more than a tenth");
        before = mean;
    }
    return problems;
}

// Of the boards drawn for one size, sorted easy to hard, the easiest run whose first block is no
// easier than the block before it allows; nothing when none is.
std::vector<Made> Window(const std::vector<Made>& drawn, std::size_t keep, double before) {
    for (std::size_t start = 0; start + keep <= drawn.size(); ++start) {
        const std::vector<Made> run(drawn.begin() + std::ptrdiff_t(start), drawn.begin() + std::ptrdiff_t(start + keep));
        if (Mean(run, 0, std::min(kBlock, run.size())) >= before * (1.0 - kMostFall)) return run;
    }
    return {};
}

int Check(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::vector<Made> levels;
    try {
        for (const auto& j : nlohmann::json::parse(text.str())) {
            const auto m = j.get<game::LevelModel>();
            if (m.Row != m.Col) {
                std::fprintf(stderr, "%s: level %d is not square\n", file.c_str(), m.Level);
                return 1;
            }
            levels.push_back(Solve(m.Row, m.Target, m.Maps));
        }
    } catch (const nlohmann::json::exception& e) {
        std::fprintf(stderr, "%s: %s\n", file.c_str(), e.what());
        return 1;
    }
    const auto problems = Review(levels);
    for (const auto& p : problems) std::fprintf(stderr, "%s: %s\n", file.c_str(), p.c_str());
    std::printf("%s: %zu levels, %zu problems\n", file.c_str(), levels.size(), problems.size());
    return problems.empty() && levels.size() >= kFewestLevels ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    unsigned long long seed = 301;
    std::string out = std::string(LINKMOJI_CONTENT_DIR) + "/Config/G00301";
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--seed" && i + 1 < argc) seed = std::strtoull(argv[++i], nullptr, 10);
        else if (a == "--out" && i + 1 < argc) out = argv[++i];
        else if (a == "--check" && i + 1 < argc) return Check(argv[++i]);
        else {
            std::fprintf(stderr, "usage: %s [--seed N] [--out FILE] | --check FILE\n", argv[0]);
            return 2;
        }
    }

    Rng rng(seed);
    std::vector<Made> levels{Solve(5, 4, kGuideMaps)};
    for (const SizePlan& plan : kPlan) {
        BoardShape shape(plan.side, plan.side);
        std::vector<Made> drawn;
        for (std::size_t c = 0; c < plan.colours.size(); ++c) {
            const int colours = plan.colours[c];
            const int want = plan.drawn / int(plan.colours.size()) + (int(c) < plan.drawn % int(plan.colours.size()) ? 1 : 0);
            int made = 0, tries = 0;
            while (made < want && tries < kTriesPerLevel * want) {
                ++tries;
                auto cover = PathCover::Make(shape, colours, rng);
                if (!cover) continue;
                const std::string maps = MapsOf(shape, *cover);
                game::LevelModel check{0, 0, 0, 0, plan.side, plan.side, colours, maps, 0};
                if (!game::LevelCheck::Problem(check).empty()) continue;
                bool seen = false;
                for (const auto& l : levels) seen = seen || l.maps == maps;
                for (const auto& l : drawn) seen = seen || l.maps == maps;
                if (seen) continue;
                Made m = Solve(plan.side, colours, maps);
                if (!m.unique) continue;
                drawn.push_back(m);
                ++made;
            }
        }
        std::stable_sort(drawn.begin(), drawn.end(), [](const Made& a, const Made& b) { return a.nodes < b.nodes; });
        // The guide's board opens the first size's first block.
        const std::size_t keep = std::size_t(plan.levels) - (levels.size() % kBlock);
        const double before = levels.size() < kBlock ? 0.0 : Mean(levels, levels.size() - kBlock, levels.size());
        const auto run = Window(drawn, keep, before);
        if (run.empty()) {
            std::fprintf(stderr, "could not make %d levels of %dx%d no easier than the %dx%d before (%zu drawn)\n", plan.levels,
                         plan.side, plan.side, levels.back().side, levels.back().side, drawn.size());
            return 1;
        }
        levels.insert(levels.end(), run.begin(), run.end());
    }

    const auto problems = Review(levels);
    if (levels.size() < kFewestLevels || !problems.empty()) {
        for (const auto& p : problems) std::fprintf(stderr, "%s\n", p.c_str());
        std::fprintf(stderr, "refusing to write %s: %zu levels, %zu problems; need at least %zu levels and none\n", out.c_str(),
                     levels.size(), problems.size(), kFewestLevels);
        return 1;
    }

    std::ofstream file(out, std::ios::binary | std::ios::trunc);
    if (!file) {
        std::fprintf(stderr, "cannot write %s\n", out.c_str());
        return 1;
    }
    file << "[\n";
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const Made& m = levels[i];
        const int id = kFirstId + int(i);
        const int next = i + 1 < levels.size() ? id + 1 : kFirstId;
        file << "{\"ID\":" << id << ",\"Next\":" << next << ",\"Level\":" << i + 1 << ",\"G003\":3,\"Row\":" << m.side
             << ",\"Col\":" << m.side << ",\"Target\":" << m.colours << ",\"Maps\":\"" << m.maps
             << "\",\"Award\":100}" << (i + 1 < levels.size() ? ",\n" : "\n");
    }
    file << "]\n";
    file.close();
    if (!file) {
        std::fprintf(stderr, "cannot write %s\n", out.c_str());
        return 1;
    }

    std::printf("wrote %zu levels to %s (seed %llu), every one with a unique solution\n", levels.size(), out.c_str(), seed);
    for (std::size_t i = 0; i < levels.size(); ++i)
        std::printf("  level %3zu  %dx%d  %2d colours  %lld solver steps\n", i + 1, levels[i].side, levels[i].side,
                    levels[i].colours, levels[i].nodes);
    return 0;
}
