#include "scenes/app_objects.hpp"

#include "shell/motion_settings.hpp"

#include "challenge/challange_mission_data_manager.hpp"
#include "engine/core/game_object.hpp"
#include "scenes/app_services.hpp"
#include "scenes/catalogue_loader.hpp"
#include "shell/game_data_handler.hpp"
#include "shell/mission_data_manager.hpp"

namespace game {
using namespace engine;

void EnsureAppObjects(Catalogues catalogues) {
    // At every scene: the desktop's answer may come in after the first one.
    MotionSettings::Apply();
    if (GameObject::FindAnywhere("AppObjects")) {
        // A scene that reads the catalogues may come before the splash got round to them.
        if (catalogues == Catalogues::Now)
            if (auto loader = CatalogueLoader::instance) loader->LoadNow();
        return;
    }
    auto& root = GameObject::Create("AppObjects");
    GameObject::DontDestroyOnLoad(&root);
    GameObject::Create("GameDataHandler", root).AddComponent<GameDataHandler>();
    auto& levels = GameObject::Create("MissionDataManager", root).AddComponent<MissionDataManager>();
    auto& challenges = GameObject::Create("ChallangeMissionDataManager", root).AddComponent<ChallangeMissionDataManager>();
    auto& loader = root.AddComponent<CatalogueLoader>();
    loader.levels = levels;
    loader.challenges = challenges;
    if (catalogues == Catalogues::Now) loader.LoadNow();
    AddSoundAndHaptics(root);
    AddServiceLayer(root);
}

} // namespace game
