#pragma once
#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "puzzle/gameplay_manager.hpp"

namespace game::game_area {

/// What the rest of the scene wires on the main menu.
struct MainMenuParts {
    engine::GameObject& menu;
    engine::Text& levelCaption;
    engine::Button& mapButton;
    engine::Button& settingsButton;
};

/// The main menu: title, show case, the play button, the other modes, the map and the settings.
MainMenuParts BuildMainMenu(engine::GameObject& safe, GameplayManager& gm);

} // namespace game::game_area
