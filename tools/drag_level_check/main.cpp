// Plays every drag level by carving its stored route, headless, and checks that each one is won
// with balls to spare (a level with random obstacles once with each layout it can get). Prints one line per level; exits 1 when any level falls short.
#include <cstdio>
#include <string>

#include "app/drag_level_trial.hpp"
#include "drag_mode/drag_level.hpp"
#include "drag_mode/obstacle_set.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/time.hpp"
#include "engine/core/world.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "engine/ui/event_system.hpp"
#include "scenes/scenes.hpp"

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
    int sets = 0;
    try {
        sets = int(game::ObstacleSet::LoadAll("Prebuilds").size());
    } catch (const ContentError& e) {
        std::printf("obstacle sets not loaded: %s\n", e.what());
    }
    int failed = int(content.errors.size()), trials = 0;
    const int count = int(content.levels.size());
    for (int i = 0; i < count; ++i) {
        // A level with random obstacles is played once per layout the repeats of the levels bring.
        for (int index : app::DragIndicesOfEachObstacleLayout(content.levels[size_t(i)], i, count, sets)) {
            Random::InitState(seed + unsigned(i));
            const app::DragTrialResult r = app::RunDragLevelTrial(index, [] { World::Get().Step(kFrame); }, kFrame);
            const bool ok = r.winnableWithMargin() && r.ballsInsideGround == 0;
            failed += ok ? 0 : 1;
            ++trials;
            const std::string at = index == i ? "" : " (index " + std::to_string(index) + ")";
            std::printf("%-40s %s: %d of %d balls in, goal %d (+%d needed), verdict after %.1f s, %d in the ground\n",
                        (r.file + at).c_str(), ok ? "ok  " : "FAIL", r.ballsIn, r.balls, r.goal, r.margin(),
                        double(r.seconds), r.ballsInsideGround);
        }
    }
    World::Reset();
    std::printf("%d levels in %d trials, %d short\n", count, trials, failed);
    return failed ? 1 : 0;
}
