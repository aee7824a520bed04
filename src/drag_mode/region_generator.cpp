#include "drag_mode/region_generator.hpp"

#include "drag_mode/mesh_generator.hpp"
#include "drag_mode/stamp.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/resources.hpp"

namespace game {

std::function<int()> RegionGenerator::ActiveLevelNumber;

void RegionGenerator::Awake() {
    meshGenerator = GetComponent<MeshGenerator>();
    offset = {float(width - 1) * scale / 2, float(height - 1) * scale / 2, -scale};
    if (randomObstacle) {
        try {
            obstacleSets = ObstacleSet::LoadAll("Prebuilds");
        } catch (const engine::ContentError& e) {
            // A broken set must not take the level down; the region goes without obstacles.
            engine::Log::Error(std::string("obstacle sets not loaded: ") + e.what());
            obstacleSets.clear();
        }
    }
}

void RegionGenerator::Start() {
    // Again here: a builder may set the size after the component woke.
    offset = {float(width - 1) * scale / 2, float(height - 1) * scale / 2, -scale};
    map.Resize(width, height);
    map.SetSpacing(scale);
    map.FillSolidWithMargin();
    UpdateOrigin();
    Rebuild();

    if (randomObstacle && !obstacleSets.empty()) {
        const int level = ActiveLevelNumber ? ActiveLevelNumber() : 0;
        const int pick = ObstaclePick(level, transform().position().y, int(obstacleSets.size()));
        m_obstacles = &obstacleSets[size_t(pick)].Instantiate(gameObject());
    }
    CutStamps();
}

// The same level always gets the same obstacles: the pick depends only on the level and the
// region's height. Summed as unsigned: the same seed, and no overflow for a level number near
// the int limit.
int RegionGenerator::ObstaclePick(int levelNumber, float regionY, int setCount) {
    engine::Random::InitState(uint32_t(levelNumber) + uint32_t(int(regionY)));
    return engine::Random::Range(0, setCount);
}

void RegionGenerator::UpdateOrigin() {
    const engine::Vector3 p = transform().position();
    map.SetOrigin({p.x - offset.x, p.y - offset.y});
}

void RegionGenerator::Rebuild() {
    if (MeshGenerator* m = meshGenerator.get()) m->GenerateMesh(map, scale);
}

bool RegionGenerator::Cut(engine::Vector3 position, float radius) {
    UpdateOrigin();
    // An unchanged grid rebuilds to the very same mesh, so a resting finger costs no rebuild.
    if (!map.CutCircle({position.x, position.y}, radius)) return false;
    Rebuild();
    return true;
}

bool RegionGenerator::Cut(engine::Vector2 a, engine::Vector2 b, engine::Vector2 c, engine::Vector2 d) {
    UpdateOrigin();
    if (!map.CutRectangle(a, b, c, d)) return false;
    Rebuild();
    return true;
}

void RegionGenerator::CutStamps() {
    for (Stamp* s : gameObject().GetComponentsInChildren<Stamp>()) s->CutStamp(*this);
}

} // namespace game
