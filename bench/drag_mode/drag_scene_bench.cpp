// The drag scene under load: a physics step with 60 balls resting and rolling through carved
// ground, and a whole headless frame (input, carving, rebuilds, physics, goal, camera, UI) while
// a finger carves and the balls stream down. Both play the shipped level with 60 balls.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "drag_level_run.hpp"
#include "drag_mode/ball.hpp"
#include "drag_mode/drag_game_manager.hpp"
#include "drag_mode/drag_level_info.hpp"
#include "drag_mode/drag_route_player.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/physics2d.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/input.hpp"
#include "scenes/scenes.hpp"

namespace {
using namespace engine;

using drag_bench::DragLevelRun;
using drag_bench::kFrame;

// One whole frame while carving: the level is replayed from the start whenever its balls have
// settled in the goal, so every measured frame has a finger or balls moving.
void BM_DragFrameWhileCarving(benchmark::State& state) {
    DragLevelRun run;
    int frames = 0;
    for (auto _ : state) {
        if (++frames > 420) {
            state.PauseTiming();
            run.Restart();
            frames = 0;
            state.ResumeTiming();
        }
        run.Frame();
    }
    state.counters["balls"] = run.balls;
}
BENCHMARK(BM_DragFrameWhileCarving)->Unit(benchmark::kMicrosecond);

// One physics step of the same level once its channel is carved: balls streaming down it,
// resting in the heap and in the box, sleepers and spinner-free ground.
void BM_DragPhysicsStep(benchmark::State& state) {
    DragLevelRun run;
    for (int i = 0; i < 240; ++i) run.Frame();
    int steps = 0;
    for (auto _ : state) {
        if (++steps > 400) {
            state.PauseTiming();
            run.Restart();
            for (int i = 0; i < 240; ++i) run.Frame();
            steps = 0;
            state.ResumeTiming();
        }
        Physics2D::Simulate(Time::fixedDeltaTime);
    }
    state.counters["balls"] = run.balls;
}
BENCHMARK(BM_DragPhysicsStep)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
