#include <cstdio>
#include <string>

#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "shell/level_catalogue.hpp"
#include "shell/level_catalogue_check.hpp"

// Validates the main mode's authored content: every record has what its style reads, every
// picture draws as a colour emoji, no picture is used twice in a level.
int main(int argc, char** argv) {
    if (argc > 1) engine::Resources::SetContentRoot(argv[1]);
    engine::Log::SetEcho(false);
    try {
        auto catalogue = game::LevelCatalogue::Load();
        auto problems = game::CheckLevelCatalogue(catalogue);
        for (auto& p : problems) std::fprintf(stderr, "content: %s\n", p.c_str());
        std::printf("content: %zu levels, %zu repeating levels, %zu background colours, %zu problems\n",
                    catalogue.AllMissionsSet.size(), catalogue.AllRepatingMissionsSet.size(),
                    catalogue.AllBackgroundColors.size(), problems.size());
        return problems.empty() ? 0 : 1;
    } catch (const engine::ContentError& e) {
        std::fprintf(stderr, "content: %s\n", e.what());
        return 1;
    }
}
