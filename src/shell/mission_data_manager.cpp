/*
 * Resolves the stored level number into a level record and a background colour, and keeps both
 * results in the manager's fields. Use must fill the lists before SetCurrentLevel can find a
 * record; with both lists empty the previous record stays. GameDataHandler supplies the level
 * number, and level 1 stands in when it has no instance.
 */
#include "shell/mission_data_manager.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "shell/game_data_handler.hpp"

namespace game {

engine::Ref<MissionDataManager> MissionDataManager::instance;

void MissionDataManager::Awake() {
    if (!instance) instance = this;
    engine::GameObject::DontDestroyOnLoad(&gameObject());
}

void MissionDataManager::Use(LevelCatalogue c) {
    AllMissionsSet = std::move(c.AllMissionsSet);
    AllRepatingMissionsSet = std::move(c.AllRepatingMissionsSet);
    AllBackgroundColors = std::move(c.AllBackgroundColors);
}

namespace {
int CurrentLevelNumber() {
    auto data = GameDataHandler::instance;
    return data ? data->GetCurrentLevel() : 1;
}
} // namespace

void MissionDataManager::SetCurrentLevel() {
    int n = CurrentLevelNumber();
    if (n < 1) {
        // Only a damaged store holds such a level; there is no record for it, so play level 1.
        engine::Log::Warning("stored level " + std::to_string(n) + " has no level record; playing level 1");
        n = 1;
        if (auto data = GameDataHandler::instance) data->SetCurrentLevel(1);
    }
    const int L = int(AllMissionsSet.size()), R = int(AllRepatingMissionsSet.size());
    CurrentMissionIs = n - 1;
    if (n - 1 < L) {
        IsRepeatingMission = false;
        CurrentMissionSet = AllMissionsSet[size_t(n - 1)].LevelData;
    } else if (R > 0) {
        IsRepeatingMission = true;
        // The index comes from the full level number, not from the distance past the main list:
        // with 100 main and 30 repeating levels, level 101 plays index 11.
        CurrentMissionIs = n % R;
        CurrentMissionSet = AllRepatingMissionsSet[size_t(n % R)].LevelData;
    } else if (L > 0) {
        // Without a repeating list the authored levels cycle instead.
        IsRepeatingMission = true;
        CurrentMissionIs = (n - 1) % L;
        CurrentMissionSet = AllMissionsSet[size_t(CurrentMissionIs)].LevelData;
    }
}

engine::Color MissionDataManager::SetAndGetCurrentBackgroundColor() {
    CurrentCurrentBackgroundColorIs = 0;
    if (AllBackgroundColors.empty()) return CurrentBackgroundColors;
    int n = std::max(1, CurrentLevelNumber());
    // The shift keeps level 5 in the first colour band: levels 1 to 5 give 0, levels 6 to 9 give
    // 1, and level 10 starts band 2.
    int m = n < 6 ? n - 1 : n;
    int i = (m / 5) % int(AllBackgroundColors.size());
    CurrentCurrentBackgroundColorIs = i;
    CurrentBackgroundColors = AllBackgroundColors[size_t(i)];
    return CurrentBackgroundColors;
}

} // namespace game
