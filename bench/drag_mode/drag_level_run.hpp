#pragma once
// The 60-ball drag level as the drag benchmarks play it: loaded from nothing, its stored route
// carved by a finger through pointer input.
#include <memory>
#include <vector>

#include "drag_mode/ball.hpp"
#include "drag_mode/drag_game_manager.hpp"
#include "drag_mode/drag_level_info.hpp"
#include "drag_mode/drag_route_player.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/core/world.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/input.hpp"
#include "scenes/scenes.hpp"

namespace drag_bench {
using namespace engine;

inline constexpr float kFrame = 1.0f / 60.0f;
inline constexpr int kLevelWith60Balls = 22; // "Crowd": 60 balls, four regions, sleepers and a sink

/// One run of the level; Restart loads it afresh and steps `settleFrames` frames.
struct DragLevelRun {
    std::unique_ptr<game::DragRoutePlayer> finger;
    int balls = 0;
    int m_settleFrames;
    explicit DragLevelRun(int settleFrames = 45) : m_settleFrames(settleFrames) {
        Log::SetEcho(false);
        Application::isHeadless = true;
        EventSystem::Install();
        PlayerPrefs::UseMemory();
        game::RegisterScenes();
        Restart();
    }
    ~DragLevelRun() { World::Reset(); }
    void Restart() {
        Random::InitState(5);
        // The last run's finger may still be down; without a fresh event system the new scene
        // never sees this run's finger and its ground is never cut.
        Input::Reset();
        EventSystem::Reset();
        EventSystem::Install();
        PlayerPrefs::SetInt(game::DragGameManager::LevelString, kLevelWith60Balls);
        World::Get().LoadSceneImmediate(2);
        World::Get().Step(kFrame);
        auto* dm = game::DragGameManager::instance.get();
        auto* info = dm->LevelObjectInUse->GetComponent<game::DragLevelInfo>();
        std::vector<Vector2> route;
        for (const auto& p : info->level.route) route.push_back({p[0], p[1]});
        finger = std::make_unique<game::DragRoutePlayer>(std::move(route));
        balls = int(dm->LevelObjectInUse->GetComponentsInChildren<game::Ball>().size());
        for (int i = 0; i < m_settleFrames; ++i) World::Get().Step(kFrame);
    }
    void Frame() {
        finger->Tick();
        World::Get().Step(kFrame);
    }
};

} // namespace drag_bench
