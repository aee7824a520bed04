#pragma once
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace game {

class Cutter;
class RegionGenerator;

/// Keeps the list of ground regions near the carving tool, so that only those are cut.
class LevelManager : public engine::Component {
public:
    /// The scene's manager; the first one created keeps the place.
    static engine::Ref<LevelManager> instance;

    /// Stretched to (1, number of regions + 1, 1) when the manager is created.
    engine::Ref<engine::GameObject> enviroment;
    /// Every active region of the scene when the manager was created.
    std::vector<engine::Ref<RegionGenerator>> regions;
    /// Regions whose height is within detectionRadius of the tool's.
    std::vector<engine::Ref<RegionGenerator>> activeRegions;
    /// World units; 4 minus the tool's radius once the manager is created.
    float detectionRadius = 4;
    engine::Ref<Cutter> player;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
};

} // namespace game
