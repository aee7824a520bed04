#include "scenes/app_objects.hpp"

#include "shell/motion_settings.hpp"

#include "challenge/challange_catalogue.hpp"
#include "challenge/challange_mission_data_manager.hpp"
#include "engine/core/game_object.hpp"
#include "scenes/app_services.hpp"
#include "scenes/deferred_loads.hpp"
#include "shell/game_data_handler.hpp"
#include "shell/level_catalogue.hpp"
#include "shell/mission_data_manager.hpp"

namespace game {
using namespace engine;

void EnsureAppObjects(Catalogues catalogues) {
    if (GameObject::FindAnywhere("AppObjects")) {
        // A scene that reads the catalogues may come before the splash got round to them.
        if (catalogues == Catalogues::Now)
            if (auto later = DeferredLoads::instance) later->LoadNow();
        return;
    }
    auto& root = GameObject::Create("AppObjects");
    GameObject::DontDestroyOnLoad(&root);
    GameObject::Create("GameDataHandler", root).AddComponent<GameDataHandler>();
    Ref<MissionDataManager> levels = GameObject::Create("MissionDataManager", root).AddComponent<MissionDataManager>();
    Ref<ChallangeMissionDataManager> challenges =
        GameObject::Create("ChallangeMissionDataManager", root).AddComponent<ChallangeMissionDataManager>();
    auto& later = root.AddComponent<DeferredLoads>();
    // A broken level file stops start-up with one message naming the file and the place.
    later.Add([levels] {
        if (levels) levels->Use(LevelCatalogue::Load());
    });
    // A broken challenge is kept (and logged) so the list still shows the others.
    later.Add([challenges] {
        if (challenges) challenges->Use(ChallangeCatalogue::Load());
    });
    AddSoundAndHaptics(root, &later);
    MotionSettings::Apply();
    AddServiceLayer(root);
    if (catalogues == Catalogues::Now) later.LoadNow();
}

} // namespace game
