/*
 * Measures what one frame of the game scene costs on boards of different styles. Each benchmark
 * calls StartStyle, which loads the scene once to read the authored missions, picks a level, and
 * loads the scene again on that level. Frames then times single World steps, reports the object
 * count and resets the world. The start flag is shared static state, so Frames clears it again for
 * the next benchmark.
 */
#include <benchmark/benchmark.h>

#include "engine/core/time.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/world.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/input.hpp"
#include "puzzle/emoji_button_spawner_manager.hpp"
#include "puzzle/gameplay_manager.hpp"
#include "puzzle/styles/emoji_arrow_open_button_data.hpp"
#include "scenes/scenes.hpp"
#include "shell/mission_data_manager.hpp"

using namespace engine;
using namespace game;

namespace {

constexpr float kFrame = 1.0f / 60;

// The first authored level of `style` (for arrow grids, the largest), started in the game scene.
void StartStyle(MissionType style) {
    Log::SetEcho(false);
    World::Reset();
    Random::InitState(3);
    PlayerPrefs::UseMemory();
    Input::Reset();
    EventSystem::Reset();
    EventSystem::Install();
    Application::isHeadless = true;
    RegisterScenes();
    PlayerPrefs::SetInt("IniSystemsValues", 1);
    World::Get().LoadSceneImmediate(1);
    World::Get().Step(kFrame);
    int level = 1;
    size_t side = 0;
    auto& list = MissionDataManager::instance->AllMissionsSet;
    for (size_t i = 0; i < list.size(); ++i) {
        const auto& d = list[i].LevelData;
        if (d.myMissionType != style) continue;
        // For arrow grids a level replaces the pick only when it has strictly more columns, so the
        // earliest of equally large grids stays. Level numbers start at 1: list index 41 is stored
        // as level 42.
        const size_t n = d.EmojiArrowOpenSetToUse.ColumnData.size();
        if (style != MissionType::SpecialArrowEmojiOpen ? level == 1 : n > side) level = int(i) + 1, side = n;
    }
    // The first scene was needed only for its mission list. `list` refers into that scene's
    // manager and must not be used after this reset.
    World::Reset();
    PlayerPrefs::UseMemory();
    PlayerPrefs::SetInt("IniSystemsValues", 1);
    PlayerPrefs::SetInt("_Level", level);
    // The level and this flag are set before the load, so the scene finds both when it starts.
    GameplayManager::ShouldStartGameplay = true;
    World::Get().LoadSceneImmediate(1);
    for (int i = 0; i < 30; ++i) World::Get().Step(kFrame);
}

void Frames(benchmark::State& state) {
    for (auto _ : state) World::Get().Step(kFrame);
    // Read before the reset below, which would otherwise leave nothing to count.
    state.counters["objects"] = double(World::Get().objectCount());
    GameplayManager::ShouldStartGameplay = false;
    World::Reset();
}

// The largest authored arrow grid with one tile flying out (kept in flight for the whole run).
void BM_FrameLargestArrowGridTileInFlight(benchmark::State& state) {
    StartStyle(MissionType::SpecialArrowEmojiOpen);
    auto& spawner = *EmojiButtonSpawnerManager::instance;
    state.counters["grid"] = double(spawner.GridValue);
    for (auto& tile : spawner.AllArrowObjects)
        if (tile->IsFrontClear) {
            // Raised before the click, so the long delay is already in place when the tile starts
            // to leave.
            tile->DestroryDelay = 1e9f;
            tile->onClick();
            break;
        }
    World::Get().Step(kFrame);
    // Reported so that a run in which no tile was launched shows as flying 0.
    int flying = 0;
    for (auto& tile : spawner.AllArrowObjects) flying += tile->IsMoving ? 1 : 0;
    state.counters["flying"] = double(flying);
    Frames(state);
}
BENCHMARK(BM_FrameLargestArrowGridTileInFlight)->Unit(benchmark::kMicrosecond);

void BM_FrameBoard(benchmark::State& state, MissionType style) {
    StartStyle(style);
    Frames(state);
}
BENCHMARK_CAPTURE(BM_FrameBoard, Normal, MissionType::Normal)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FrameBoard, ThreeConnect, MissionType::Special3ConnectEmoji)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FrameBoard, BoxMatch, MissionType::SpecialMatchEmojisInBox)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FrameBoard, RowMatch, MissionType::SpecialMatchEmojisInRow)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FrameBoard, DarkMatch, MissionType::SpecialMatchEmojisInDark)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FrameBoard, HideAndShow, MissionType::SpecialHideAndShowEmoji)->Unit(benchmark::kMicrosecond);

} // namespace
