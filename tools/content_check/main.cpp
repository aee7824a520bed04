#include <cstdio>
#include <string>

#include "challenge/challange_catalogue.hpp"
#include "challenge/challange_catalogue_check.hpp"
#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "shell/level_catalogue.hpp"
#include "shell/level_catalogue_check.hpp"

// Validates the authored content: every main-mode record has what its style reads, every picture
// draws as a colour emoji, no picture is used twice in a level; every challenge has columns of
// the length its type reads, no picture twice on a board and no step a player could take two ways.
int main(int argc, char** argv) {
    if (argc > 1) engine::Resources::SetContentRoot(argv[1]);
    engine::Log::SetEcho(false);
    try {
        auto catalogue = game::LevelCatalogue::Load();
        auto problems = game::CheckLevelCatalogue(catalogue);
        auto challanges = game::ChallangeCatalogue::Load();
        for (auto& p : game::CheckChallangeCatalogue(challanges, &catalogue)) problems.push_back(p);
        for (auto& p : problems) std::fprintf(stderr, "content: %s\n", p.c_str());
        std::printf("content: %zu levels, %zu repeating levels, %zu background colours, %zu challenges, %zu problems\n",
                    catalogue.AllMissionsSet.size(), catalogue.AllRepatingMissionsSet.size(),
                    catalogue.AllBackgroundColors.size(), challanges.size(), problems.size());
        return problems.empty() ? 0 : 1;
    } catch (const engine::ContentError& e) {
        std::fprintf(stderr, "content: %s\n", e.what());
        return 1;
    }
}
