// Writes the connect mode's level file: random full-board path covers from 5 × 5 to 10 × 10, each
// checked to have exactly one solution that fills the board, easy to hard. The same seed always
// writes the same file.
#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "board_shape.hpp"
#include "connect_mode/level_check.hpp"
#include "connect_mode/level_model.hpp"
#include "flow_solver.hpp"
#include "path_cover.hpp"

using namespace connect_levels;

namespace {

// Ids follow the order in the file without gaps: 200 levels take 30001 to 30200.
constexpr int kFirstId = 30001;
// Counted in search steps and not in time, so a slow machine keeps and drops the same boards as a
// fast one.
constexpr long long kSolverBudget = 4'000'000;
// Multiplied by the tier's level count and shared by the whole tier: 10 levels may use 30000
// tries.
constexpr int kTriesPerLevel = 3000;

struct Tier {
    int side;
    int colours;
    int levels;
};

// Within a size, more colours means shorter paths and an easier board.
// With the guide's board first, 200 levels.
const std::vector<Tier> kPlan = {
    {5, 5, 10}, {5, 4, 10},
    {6, 6, 10}, {6, 5, 10}, {6, 4, 8},
    {7, 7, 10}, {7, 6, 10}, {7, 5, 10},
    {8, 8, 11}, {8, 7, 11}, {8, 6, 10},
    {9, 10, 11}, {9, 9, 11}, {9, 8, 10}, {9, 7, 8},
    {10, 12, 10}, {10, 11, 12}, {10, 10, 12}, {10, 9, 10}, {10, 8, 5},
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

} // namespace

int main(int argc, char** argv) {
    unsigned long long seed = 301;
    std::string out = std::string(LINKMOJI_CONTENT_DIR) + "/Config/G00301";
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // An option given last without its value falls through to the usage message.
        if (a == "--seed" && i + 1 < argc) seed = std::strtoull(argv[++i], nullptr, 10);
        else if (a == "--out" && i + 1 < argc) out = argv[++i];
        else {
            std::fprintf(stderr, "usage: %s [--seed N] [--out FILE]\n", argv[0]);
            return 2;
        }
    }

    // One generator serves all tiers in turn, so changing a tier or a rejection test can change
    // every board made after it, even with the same seed.
    Rng rng(seed);
    std::vector<Made> levels;

    {
        BoardShape shape(5, 5);
        FlowSolver solver(shape, DotsOf(kGuideMaps), 4);
        const auto r = solver.Count(2, kSolverBudget);
        // The guide's board stays first because it is added before, and outside, the sorting. If
        // it fails the solver check, the test before writing stops the run.
        levels.push_back({5, 4, kGuideMaps, r.nodes, r.solutions == 1 && !r.exhausted});
    }

    // The inner loop moves t on past the tiers of one size, so there is no step here.
    for (std::size_t t = 0; t < kPlan.size();) {
        const int side = kPlan[t].side;
        std::vector<Made> sized;
        for (; t < kPlan.size() && kPlan[t].side == side; ++t) {
            const Tier& tier = kPlan[t];
            BoardShape shape(side, side);
            std::vector<Made> tierLevels;
            int tries = 0;
            // Rejected boards count as tries too, which is what ends the loop when a tier cannot
            // be filled.
            while (int(tierLevels.size()) < tier.levels && tries < kTriesPerLevel * tier.levels) {
                ++tries;
                auto cover = PathCover::Make(shape, tier.colours, rng);
                if (!cover) continue;
                Made m{side, tier.colours, MapsOf(shape, *cover), 0, false};
                game::LevelModel check{0, 0, 0, 0, side, side, tier.colours, m.maps, 0};
                if (!game::LevelCheck::Problem(check).empty()) continue;
                // Earlier tiers of this size, held in sized, need no look: they have a different
                // number of colours, so their text cannot match.
                bool seen = false;
                for (const auto& l : levels) seen = seen || l.maps == m.maps;
                for (const auto& l : tierLevels) seen = seen || l.maps == m.maps;
                if (seen) continue;
                FlowSolver solver(shape, DotsOf(m.maps), tier.colours);
                // A limit of 2 is enough, since a second solution already shows that the board is
                // not unique.
                const auto r = solver.Count(2, kSolverBudget);
                // When the budget runs out, a single solution found so far proves nothing about
                // there being no other.
                if (r.exhausted || r.solutions == 0) continue;
                m.nodes = r.nodes;
                m.unique = r.solutions == 1;
                if (m.unique) tierLevels.push_back(m);
            }
            // The output has not been opened yet, so an existing level file survives this exit.
            if (int(tierLevels.size()) < tier.levels) {
                std::fprintf(stderr, "could not make %d levels of %dx%d with %d colours\n", tier.levels, side, side,
                             tier.colours);
                return 1;
            }
            // Sorts by solver steps within the tier only; between tiers the order of kPlan
            // decides. The stable sort keeps boards with equal steps in the order they were made,
            // so the file does not depend on the library's sort.
            std::stable_sort(tierLevels.begin(), tierLevels.end(),
                             [](const Made& a, const Made& b) { return a.nodes < b.nodes; });
            sized.insert(sized.end(), tierLevels.begin(), tierLevels.end());
        }
        levels.insert(levels.end(), sized.begin(), sized.end());
    }

    int unique = 0;
    for (const Made& m : levels) unique += m.unique ? 1 : 0;
    // Generated boards got in only if unique, so a shortfall in that count comes from the guide's
    // board.
    if (levels.size() < kFewestLevels || unique != int(levels.size())) {
        std::fprintf(stderr, "refusing to write %s: %zu levels, %d of them with one solution; need at least %zu, all unique\n",
                     out.c_str(), levels.size(), unique, kFewestLevels);
        return 1;
    }

    // Opening empties the file, so every check on the levels has to come before this. Binary mode
    // keeps the line ends the same on each platform.
    std::ofstream file(out, std::ios::binary | std::ios::trunc);
    if (!file) {
        std::fprintf(stderr, "cannot write %s\n", out.c_str());
        return 1;
    }
    file << "[\n";
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const Made& m = levels[i];
        const int id = kFirstId + int(i);
        // The last level points back to the first: with 200 levels, 30200 is followed by 30001.
        const int next = i + 1 < levels.size() ? id + 1 : kFirstId;
        file << "{\"ID\":" << id << ",\"Next\":" << next << ",\"Level\":" << i + 1 << ",\"G003\":3,\"Row\":" << m.side
             << ",\"Col\":" << m.side << ",\"Target\":" << m.colours << ",\"Maps\":\"" << m.maps
             << "\",\"Award\":100}" << (i + 1 < levels.size() ? ",\n" : "\n");
    }
    file << "]\n";
    // Closed before the check, because buffered data may fail to reach the disk only at this
    // point.
    file.close();
    if (!file) {
        std::fprintf(stderr, "cannot write %s\n", out.c_str());
        return 1;
    }

    std::printf("wrote %zu levels to %s (seed %llu), %d with a unique solution\n", levels.size(), out.c_str(), seed,
                unique);
    // The steps never fall within a tier but may drop where the next one begins.
    for (std::size_t i = 0; i < levels.size(); ++i)
        std::printf("  level %3zu  %dx%d  %2d colours  %s  %lld solver steps\n", i + 1, levels[i].side, levels[i].side,
                    levels[i].colours, levels[i].unique ? "unique  " : "several ", levels[i].nodes);
    return 0;
}
