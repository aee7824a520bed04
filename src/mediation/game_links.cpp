/*
 * Opens web pages from the addresses stored in the component and keeps a global reference to one
 * live instance.
 */
#include "mediation/game_links.hpp"

#include "engine/core/time.hpp"

namespace TorvexMediation {

engine::Ref<GameLinks> GameLinks::Instance;

void GameLinks::Awake() {
    if (!Instance) Instance = this;
}

void GameLinks::OnDestroy() {
    // A duplicate that never took the slot must not clear it when destroyed.
    if (Instance.get() == this) Instance = nullptr;
}

void GameLinks::OpenLink_PrivacyPolicy() { engine::Application::OpenURL(PrivacyPolicy.c_str()); }
void GameLinks::OpenLink_RateUs() { engine::Application::OpenURL(RateUs.c_str()); }
void GameLinks::OpenLink_MoreGames() { engine::Application::OpenURL(MoreGames.c_str()); }

} // namespace TorvexMediation
