/*
 * Finds the scene's regions and the carving tool once, on waking, then keeps activeRegions in step
 * with the tool's height on every update. Only the vertical distance matters, so regions side by
 * side enter and leave the list together. Regions created after Awake are not picked up.
 */
#include "drag_mode/level_manager.hpp"

#include <algorithm>
#include <cmath>
#include <functional>

#include "drag_mode/cutter.hpp"
#include "drag_mode/region_generator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"

namespace game {

engine::Ref<LevelManager> LevelManager::instance;

namespace {
template <class T> std::vector<T*> FindAll() {
    std::vector<T*> out;
    for (const auto& root : engine::World::Get().roots())
        if (!root->IsDestroyed())
            for (T* c : root->GetComponentsInChildren<T>()) out.push_back(c);
    return out;
}
} // namespace

void LevelManager::Awake() {
    if (instance && instance.get() != this) {
        engine::Log::Error("[Singleton] Trying to instantiate a second instance of a singleton class");
    } else {
        instance = this;
    }
    regions.clear();
    for (RegionGenerator* r : FindAll<RegionGenerator>()) regions.emplace_back(r);
    // A tool assigned beforehand is kept; otherwise the first Cutter found in root order is taken.
    if (!player) {
        const auto tools = FindAll<Cutter>();
        if (!tools.empty()) player = tools.front();
    }
    if (Cutter* tool = player.get()) detectionRadius = 4 - tool->radius;
    // The height scale follows the region count: three regions give a y scale of 4.
    if (engine::GameObject* env = enviroment.get()) env->transform().SetLocalScale({1, float(regions.size() + 1), 1});
}

void LevelManager::Update() {
    Cutter* tool = player.get();
    if (!tool) return;
    const float toolY = tool->transform().position().y;
    for (const auto& ref : regions) {
        RegionGenerator* region = ref.get();
        if (!region) continue;
        const bool near = std::fabs(region->transform().position().y - toolY) <= detectionRadius;
        // Looking the region up first keeps it from being listed twice. The loop walks regions, so
        // adding to or erasing from activeRegions does not disturb it.
        auto it = std::find_if(activeRegions.begin(), activeRegions.end(),
                               [&](const engine::Ref<RegionGenerator>& r) { return r.get() == region; });
        if (near && it == activeRegions.end()) activeRegions.emplace_back(region);
        if (!near && it != activeRegions.end()) activeRegions.erase(it);
    }
    // Regions destroyed since the last frame leave the list.
    std::erase_if(activeRegions, [](const engine::Ref<RegionGenerator>& r) { return !r; });
}

void LevelManager::OnDestroy() {
    // Only the registered manager clears the slot, so destroying a duplicate leaves the first one
    // in place.
    if (instance.get() == this) instance = nullptr;
}

} // namespace game
