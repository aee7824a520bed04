#pragma once
#include <vector>

#include "drag_mode/obstacle_set.hpp"
#include "engine/core/component.hpp"

namespace game {

/// Holds candidate obstacle sets for a scene to hand out; it does nothing by itself.
class RegionObstacleSpawner : public engine::Component {
public:
    std::vector<ObstacleSet> obstacleSets;
};

} // namespace game
