// The connect scene on a 10 x 10 board: one drag step end to end (screen position, model, view
// pieces) and one headless frame of the scene mid-play. Heap allocations made through operator
// new are counted and reported per iteration ("allocs").
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>
#include <vector>

#include "connect_mode/configs.hpp"
#include "connect_mode/connect_game_manager.hpp"
#include "connect_mode/g3_board_generator.hpp"
#include "connect_mode/g3_board_manager.hpp"
#include "connect_mode/level_check.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/time.hpp"
#include "engine/core/world.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/input.hpp"
#include "scenes/scenes.hpp"

namespace {
size_t g_allocations = 0;
}

// The replaced global operators below pair malloc with free themselves; the compiler cannot see
// that through inlining and would warn at every delete.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(size_t size) {
    ++g_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](size_t size) { return operator new(size); }
void* operator new(size_t size, const std::nothrow_t&) noexcept {
    ++g_allocations;
    return std::malloc(size ? size : 1);
}
void* operator new[](size_t size, const std::nothrow_t& t) noexcept { return operator new(size, t); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
void operator delete[](void* p, size_t) noexcept { std::free(p); }

namespace {
using namespace engine;
using game::G3BoardGenerator;
using game::G3BoardManager;

constexpr float kFrame = 1.0f / 60.0f;

struct Scene {
    G3BoardGenerator* model = nullptr;
    G3BoardManager* view = nullptr;
    std::vector<int> longest; ///< the longest colour's solution, dot to dot
};

Vector2 CellOnScreen(const Scene& s, int cell) {
    return EventSystem::ScreenPointOf(s.view->m_maps[std::size_t(cell)]->gameObject()).value_or(Vector2{});
}

void Frames(int n) {
    for (int i = 0; i < n; ++i) World::Get().Step(kFrame);
}

/// The connect scene on the first 10 x 10 level with every colour drawn but the longest, and a
/// finger held on the longest colour's first dot.
Scene OpenTenByTen() {
    Log::SetEcho(false);
    World::Reset();
    Random::InitState(1);
    PlayerPrefs::UseMemory();
    Input::Reset();
    EventSystem::Reset();
    EventSystem::Install();
    Application::isHeadless = true;
    Resources::SetContentRoot(LINKMOJI_CONTENT_DIR);
    game::RegisterScenes();
    game::Configs::LoadConfig();
    int position = 0;
    for (const auto& [key, level] : game::Configs::TG00301.Entries()) {
        if (level.Row == 10) break;
        ++position;
    }
    PlayerPrefs::SetInt("IniSystemsValues", 1);
    PlayerPrefs::SetInt(game::ConnectGameManager::LevelString, position);
    World::Get().LoadSceneImmediate(3);
    Frames(40);

    Scene s;
    s.model = G3BoardGenerator::GetInstance();
    s.view = GameObject::Find("gameBox")->GetComponent<G3BoardManager>();
    const auto lists = game::LevelCheck::SolutionLists(s.model->Node_config(), s.model->Row(), s.model->Col(),
                                                       s.model->Map_config().Target);
    std::size_t longest = 0;
    for (std::size_t c = 0; c < lists.size(); ++c)
        if (lists[c].size() > lists[longest].size()) longest = c;
    for (std::size_t c = 0; c < lists.size(); ++c) {
        if (c == longest) continue;
        Input::QueuePointerDown(CellOnScreen(s, lists[c].front().index));
        Frames(1);
        for (const auto& e : lists[c]) {
            Input::QueuePointerMove(CellOnScreen(s, e.index));
            Frames(1);
        }
        Input::QueuePointerUp(CellOnScreen(s, lists[c].back().index));
        Frames(1);
    }
    for (const auto& e : lists[longest]) s.longest.push_back(e.index);
    Input::QueuePointerDown(CellOnScreen(s, s.longest.front()));
    Frames(1);
    return s;
}

// The finger swings between the far end of the longest path and its first cell: every step
// grows the path by the route there (cutting other paths on the way the first time), or
// backtracks it, so every step takes pieces from the queue or puts them back.
void BM_ConnectDragStep10x10(benchmark::State& state) {
    Scene s = OpenTenByTen();
    const Vector2 far = CellOnScreen(s, s.longest[s.longest.size() - 2]);
    const Vector2 near = CellOnScreen(s, s.longest[1]);
    for (int i = 0; i < 8; ++i) s.view->DragTo(i % 2 ? near : far);
    std::size_t allocations = 0, changed = 0;
    bool toFar = true;
    for (auto _ : state) {
        const std::size_t before = g_allocations, piecesBefore = s.view->m_blocks.size();
        s.view->DragTo(toFar ? far : near);
        allocations += g_allocations - before;
        changed += s.view->m_blocks.size() > piecesBefore ? s.view->m_blocks.size() - piecesBefore
                                                          : piecesBefore - s.view->m_blocks.size();
        toFar = !toFar;
    }
    state.counters["allocs"] = benchmark::Counter(double(allocations), benchmark::Counter::kAvgIterations);
    state.counters["pieces_moved"] = benchmark::Counter(double(changed), benchmark::Counter::kAvgIterations);
    state.counters["path_cells"] = double(s.longest.size());
    if (changed == 0) state.SkipWithError("the drag steps changed no piece");
    World::Reset();
}
BENCHMARK(BM_ConnectDragStep10x10);

// A frame of the connect scene mid-play with the finger held still on the board.
void BM_ConnectSceneFrame10x10(benchmark::State& state) {
    Scene s = OpenTenByTen();
    s.view->DragTo(CellOnScreen(s, s.longest[s.longest.size() / 2]));
    Frames(5);
    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = g_allocations;
        World::Get().Step(kFrame);
        allocations += g_allocations - before;
    }
    state.counters["allocs"] = benchmark::Counter(double(allocations), benchmark::Counter::kAvgIterations);
    state.counters["objects"] = double(GameObject::FindAnywhere("gameBox") ? s.view->m_maps.size() : 0);
    World::Reset();
}
BENCHMARK(BM_ConnectSceneFrame10x10)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
