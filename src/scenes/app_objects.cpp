#include "scenes/app_objects.hpp"

#include "shell/motion_settings.hpp"

#include "challenge/challange_catalogue.hpp"
#include "challenge/challange_mission_data_manager.hpp"
#include "engine/core/game_object.hpp"
#include "scenes/app_services.hpp"
#include "shell/game_data_handler.hpp"
#include "shell/level_catalogue.hpp"
#include "shell/mission_data_manager.hpp"

namespace game {
using namespace engine;

void EnsureAppObjects() {
    if (GameObject::FindAnywhere("AppObjects")) return;
    auto& root = GameObject::Create("AppObjects");
    GameObject::DontDestroyOnLoad(&root);
    GameObject::Create("GameDataHandler", root).AddComponent<GameDataHandler>();
    // A broken level file stops start-up here with one message naming the file and the place.
    GameObject::Create("MissionDataManager", root).AddComponent<MissionDataManager>().Use(LevelCatalogue::Load());
    // A broken challenge is kept (and logged) so the list still shows the others.
    GameObject::Create("ChallangeMissionDataManager", root).AddComponent<ChallangeMissionDataManager>().Use(ChallangeCatalogue::Load());
    AddSoundAndHaptics(root);
    MotionSettings::Apply();
    AddServiceLayer(root);
}

} // namespace game
