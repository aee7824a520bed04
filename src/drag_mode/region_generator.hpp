#pragma once
#include <functional>
#include <vector>

#include "drag_mode/obstacle_set.hpp"
#include "drag_mode/terrain/density_map.hpp"
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"

namespace game {

class MeshGenerator;

/// One block of carvable ground: a grid of width x height nodes `scale` world units apart,
/// centred on the object's position. It starts solid inside an empty one-node margin, cuts its
/// stamps, may place a seeded obstacle set, and rebuilds its mesh whenever a cut changes it.
class RegionGenerator : public engine::Component {
public:
    float scale = 0.1f;
    int width = 40;
    int height = 40;
    /// Place one of the "Prebuilds" obstacle sets, chosen by level number and height.
    bool randomObstacle = false;
    std::vector<ObstacleSet> obstacleSets;

    /// The node densities (set when the region first becomes active).
    DensityMap map;
    engine::Ref<MeshGenerator> meshGenerator;
    /// Half the grid's extent in x and y, and -scale in z.
    engine::Vector3 offset{};

    /// The drag level number that seeds the obstacle pick; the drag controller provides it.
    static std::function<int()> ActiveLevelNumber;

    /// Lowers the densities within `radius` of a world position (x and y) and rebuilds when
    /// anything changed. Returns whether it did.
    bool Cut(engine::Vector3 position, float radius);
    /// Empties the nodes inside the rectangle of four world corners (left-top, right-top,
    /// right-bottom, left-bottom) and rebuilds when anything changed.
    bool Cut(engine::Vector2 a, engine::Vector2 b, engine::Vector2 c, engine::Vector2 d);
    /// Cuts every Stamp among the region's children.
    void CutStamps();
    /// Which of `setCount` obstacle sets a region at world height `regionY` places in drag level
    /// `levelNumber`. It seeds the engine's random generator, as the region's own pick does.
    static int ObstaclePick(int levelNumber, float regionY, int setCount);
    /// The obstacle set placed at start, or null.
    engine::GameObject* placedObstacles() const { return m_obstacles.get(); }

    void Awake() override;
    void Start() override;

private:
    void UpdateOrigin();
    void Rebuild();
    engine::Ref<engine::GameObject> m_obstacles;
};

} // namespace game
