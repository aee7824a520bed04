#include <cstdio>
#include <string>

#include "challenge/challange_catalogue.hpp"
#include "challenge/challange_catalogue_check.hpp"
#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "shell/level_catalogue.hpp"
#include "shell/level_catalogue_check.hpp"
#include "shell/level_catalogue_figures.hpp"

// Validates the authored content. Main mode, every style: every record has what its style reads
// (a record that has not is reported, not skipped quietly), every picture draws as a colour
// emoji, no picture shows twice on a board, no board offers a link two ways, every arrow grid
// can be cleared, and the special styles come in as the catalogue promises. The stock of pairs,
// chains and match sets: every one readable, drawable, distinct and, where it is an association,
// with its reason; none used twice in the authored levels nor in two repeating levels played one
// after the other. Challenges: columns of the length their type reads, no picture twice on a
// board and no step a player could take two ways. Prints the catalogue's variety figures.
int main(int argc, char** argv) {
    if (argc > 1) engine::Resources::SetContentRoot(argv[1]);
    engine::Log::SetEcho(false);
    try {
        auto catalogue = game::LevelCatalogue::Load();
        auto problems = game::CheckLevelCatalogue(catalogue);
        auto challanges = game::ChallangeCatalogue::Load();
        for (auto& p : game::CheckChallangeCatalogue(challanges, &catalogue)) problems.push_back(p);
        for (auto& p : problems) std::fprintf(stderr, "content: %s\n", p.c_str());
        std::printf("content: %s\n", game::LevelCatalogueFigures::Of(catalogue).Describe().c_str());
        std::printf("content: %zu levels, %zu repeating levels, %zu background colours, %zu challenges, %zu problems\n",
                    catalogue.AllMissionsSet.size(), catalogue.AllRepatingMissionsSet.size(),
                    catalogue.AllBackgroundColors.size(), challanges.size(), problems.size());
        return problems.empty() ? 0 : 1;
    } catch (const engine::ContentError& e) {
        std::fprintf(stderr, "content: %s\n", e.what());
        return 1;
    }
}
