/*
 * Plays one drag level by its stored route and measures the outcome: balls in, balls stuck in the
 * ground, verdict and time. The trial loads the real scene, lets the balls settle, then moves the
 * finger once before each frame until the verdict has had time to play out or the time is up. A
 * second function picks the level indices worth trying, one for each different set of random
 * obstacles.
 */
#include "app/drag_level_trial.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <set>
#include <vector>

#include "drag_mode/ball.hpp"
#include "drag_mode/drag_game_manager.hpp"
#include "drag_mode/drag_level.hpp"
#include "drag_mode/drag_level_info.hpp"
#include "drag_mode/drag_route_player.hpp"
#include "drag_mode/finish.hpp"
#include "drag_mode/game_manager.hpp"
#include "drag_mode/region_generator.hpp"
#include "drag_mode/terrain/terrain_mesher.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "shell/scene_names.hpp"

namespace app {
using namespace game;

namespace {
constexpr float kSettleSeconds = 0.75f;
// After the verdict the last balls of the stream still fall in.
constexpr float kAfterVerdictSeconds = 2.5f;

// The density at a world point, read between the four nodes around it, is solid ground.
bool InSolid(const DensityMap& map, engine::Vector3 p) {
    // World position in units of nodes: with the origin at 0 and a spacing of 0.5, x 1.25 becomes
    // 2.5, halfway between nodes 2 and 3.
    const float fx = (p.x - map.origin().x) / map.spacing(), fy = (p.y - map.origin().y) / map.spacing();
    // A point off the map counts as open, not solid.
    if (fx < 0 || fy < 0 || fx > float(map.width() - 1) || fy > float(map.height() - 1)) return false;
    // The cell's lower corner stops at the last but one node, so that x0 + 1 stays on the map.
    // With a width of 10, a point on node 9 gets x0 8 and tx 1, which reads node 9 alone.
    const int x0 = std::min(int(fx), map.width() - 2), y0 = std::min(int(fy), map.height() - 2);
    const float tx = fx - float(x0), ty = fy - float(y0);
    const float d = map.at(x0, y0) * (1 - tx) * (1 - ty) + map.at(x0 + 1, y0) * tx * (1 - ty) +
                    map.at(x0, y0 + 1) * (1 - tx) * ty + map.at(x0 + 1, y0 + 1) * tx * ty;
    return d >= TerrainMesher::isoLevel;
}
} // namespace

DragTrialResult RunDragLevelTrial(int index, const std::function<void()>& stepFrame, float frameSeconds,
                                  float maxSeconds) {
    DragTrialResult result;
    // Set before the load so that the scene starts on this level. The trial does not put the old
    // value back.
    engine::PlayerPrefs::SetInt(DragGameManager::LevelString, index);
    engine::World::Get().LoadScene(BuildIndex(SceneNames::DragGameArea));
    stepFrame();
    stepFrame();
    DragGameManager* dm = DragGameManager::instance.get();
    engine::GameObject* level = dm ? dm->LevelObjectInUse.get() : nullptr;
    DragLevelInfo* info = level ? level->GetComponent<DragLevelInfo>() : nullptr;
    // Without a level the result goes back as constructed, with no file name filled in.
    if (!info) return result;
    result.file = info->level.file;
    result.balls = info->level.ballCount();
    std::vector<engine::Vector2> route;
    for (const auto& p : info->level.route) route.push_back({p[0], p[1]});
    DragRoutePlayer finger(std::move(route));
    auto finishes = level->GetComponentsInChildren<Finish>();
    engine::Ref<Finish> finish = finishes.empty() ? nullptr : finishes.front();

    float t = 0;
    // The settling time is part of t, so it counts towards both maxSeconds and the reported
    // seconds.
    for (; t < kSettleSeconds; t += frameSeconds) stepFrame();
    float verdictAt = -1;
    for (; t < maxSeconds; t += frameSeconds) {
        if (!DragGameManager::instance) break;
        if (verdictAt < 0 && DragGameManager::instance->verdictGiven()) verdictAt = t;
        // With a verdict at 10 s the loop runs on until t passes 12.5 s, unless maxSeconds comes
        // first.
        if (verdictAt >= 0 && t - verdictAt > kAfterVerdictSeconds) break;
        finger.Tick();
        stepFrame();
    }
    // A level that never reached its verdict leaves the finger pressed on the glass.
    finger.Lift();
    stepFrame();
    // Read after the extra seconds, so balls that fell in after the verdict are counted.
    if (Finish* f = finish.get()) result.ballsIn = f->currentAmount;
    if (engine::GameObject* shown = DragGameManager::instance ? DragGameManager::instance->LevelObjectInUse.get() : nullptr) {
        const auto regions = shown->GetComponentsInChildren<RegionGenerator>();
        for (Ball* b : shown->GetComponentsInChildren<Ball>())
            for (RegionGenerator* r : regions)
                if (InSolid(r->map, b->transform().position())) {
                    // One hit is enough: a ball inside two overlapping regions counts once.
                    ++result.ballsInsideGround;
                    break;
                }
    }
    if (GameManager* gm = GameManager::Instance()) result.goal = gm->levelGoal;
    // Without a verdict neither won nor lost is set here, which tells a level that ran out of time
    // from a lost one.
    if (DragGameManager* d = DragGameManager::instance.get(); d && d->verdictGiven()) {
        const Finish* f = finish.get();
        result.won = f && f->isComplete;
        result.lost = !result.won;
    }
    result.seconds = verdictAt >= 0 ? verdictAt : t;
    return result;
}

// Steps through index, index + levelCount and so on, and keeps the first index that gives each
// obstacle layout. Index 3 with 20 levels and 3 rounds tries 3, 23 and 43; if 23 picks the same
// obstacles as 3, the answer is 3 and 43.
std::vector<int> DragIndicesOfEachObstacleLayout(const DragLevel& level, int index, int levelCount, int setCount,
                                                 int rounds) {
    std::vector<float> heights;
    for (const DragRegion& r : level.regions)
        if (r.randomObstacle) heights.push_back(r.y);
    // With no random obstacles every round would look the same, so the index itself is enough.
    if (heights.empty() || setCount < 1 || levelCount < 1) return {index};
    std::vector<int> out;
    std::set<std::vector<int>> seen;
    std::vector<int> layout;
    for (int round = 0; round < rounds; ++round) {
        // The sum is made in 64 bits so that it cannot overflow. Stopping at the largest int also
        // leaves room for the + 1 below.
        const int64_t at = int64_t(index) + int64_t(levelCount) * round;
        if (at >= std::numeric_limits<int>::max()) break;
        layout.clear();
        // The level root sits at the world's origin, so a region's height is its level y.
        for (float y : heights) layout.push_back(RegionGenerator::ObstaclePick(int(at) + 1, y, setCount));
        if (seen.insert(layout).second) out.push_back(int(at));
    }
    return out;
}

} // namespace app
