#include "scenes/catalogue_loader.hpp"

#include "challenge/challange_catalogue.hpp"
#include "challenge/challange_mission_data_manager.hpp"
#include "shell/level_catalogue.hpp"
#include "shell/mission_data_manager.hpp"

namespace game {
using namespace engine;

Ref<CatalogueLoader> CatalogueLoader::instance;

void CatalogueLoader::Awake() {
    if (!instance) instance = this;
}

void CatalogueLoader::Update() {
    // Reading the catalogues is the largest piece of a launch before the splash shows; nothing
    // reads them until the game scene loads, seconds later, so the first frame does not wait.
    if (++m_framesSeen >= 2) LoadNow();
}

void CatalogueLoader::LoadNow() {
    if (m_loaded) return;
    // Marked first: a broken file stops start-up once, not again at every later frame.
    m_loaded = true;
    SetEnabled(false);
    // A broken level file stops start-up with one message naming the file and the place.
    if (levels) levels->Use(LevelCatalogue::Load());
    // A broken challenge is kept (and logged) so the list still shows the others.
    if (challenges) challenges->Use(ChallangeCatalogue::Load());
}

} // namespace game
