#pragma once
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "shell/level_catalogue.hpp"

namespace game {

/// Turns the player's level number into a level record and a background colour. Past the
/// authored list the game cycles through the repeating list for ever.
class MissionDataManager : public engine::Component {
public:
    static engine::Ref<MissionDataManager> instance;

    std::vector<LevelDataScriptable> AllMissionsSet;
    std::vector<LevelDataScriptable> AllRepatingMissionsSet;
    std::vector<engine::Color> AllBackgroundColors;
    int CurrentMissionIs = -1;
    MissionDataSetInfo CurrentMissionSet;
    bool IsRepeatingMission = false;
    int CurrentCurrentBackgroundColorIs = -1;
    engine::Color CurrentBackgroundColors;

    void Awake() override;
    void Use(LevelCatalogue catalogue);

    /// Resolves the current level number into CurrentMissionSet.
    void SetCurrentLevel();
    MissionDataSetInfo GetCurrentLevelMissionData() const { return CurrentMissionSet; }
    engine::Color SetAndGetCurrentBackgroundColor();
};

} // namespace game
