// Plays every drag level by carving its stored route, headless, and checks that each one is won
// with balls to spare. Prints one line per level; exits 1 when any level falls short.
#include <cstdio>
#include <string>

#include "app/drag_level_trial.hpp"
#include "drag_mode/drag_level.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/time.hpp"
#include "engine/core/world.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "engine/ui/event_system.hpp"
#include "scenes/scenes.hpp"

// Arguments are the content root, then the seed (1 by default); exit status 1 also covers level
// files that did not load.
int main(int argc, char** argv) {
    using namespace engine;
    if (argc > 1) Resources::SetContentRoot(argv[1]);
    const unsigned seed = argc > 2 ? unsigned(std::stoul(argv[2])) : 1u;
    Log::SetEcho(false);
    const auto content = game::DragLevel::LoadAll("drag_levels");
    for (const std::string& e : content.errors) std::printf("%s\n", e.c_str());
    Application::isHeadless = true;
    EventSystem::Install();
    PlayerPrefs::UseMemory();
    game::RegisterScenes();
    constexpr float kFrame = 1.0f / 60.0f;
    // The count starts at the number of load errors, so an unreadable level fails the run even
    // when every level that loaded is won.
    int failed = int(content.errors.size());
    for (size_t i = 0; i < content.levels.size(); ++i) {
        // Each level reseeds from its own index, so its random draws do not depend on how many the
        // levels before it used. With the default seed, level index 3 gets seed 4.
        Random::InitState(seed + unsigned(i));
        // The step callback and the last argument must use the same frame length, or the trial's
        // seconds would not match the simulated time.
        const app::DragTrialResult r = app::RunDragLevelTrial(int(i), [] { World::Get().Step(kFrame); }, kFrame);
        const bool ok = r.winnableWithMargin() && r.ballsInsideGround == 0;
        failed += ok ? 0 : 1;
        std::printf("%-40s %s: %d of %d balls in, goal %d (+%d needed), verdict after %.1f s, %d in the ground\n",
                    r.file.c_str(), ok ? "ok  " : "FAIL", r.ballsIn, r.balls, r.goal, r.margin(), double(r.seconds),
                    r.ballsInsideGround);
    }
    World::Reset();
    std::printf("%zu levels, %d short\n", content.levels.size(), failed);
    return failed ? 1 : 0;
}
