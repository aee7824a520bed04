#pragma once
#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "puzzle/gameplay_manager.hpp"
#include "scenes/game_area/mode_buttons.hpp"
#include "shell/mode_manager.hpp"

namespace game::game_area {

/// What the rest of the scene wires on the main menu.
struct MainMenuParts {
    engine::GameObject& menu;
    engine::Text& levelCaption;
    engine::Button& mapButton;
    engine::Button& settingsButton;
    engine::Button& shopButton;
    ModeManager& modes;
};

/// The two locked-until-level modes of the menu.
const ModeButtonLook& DragModeLook();
const ModeButtonLook& ConnectModeLook();

/// The main menu: title, show case, the play button, the other modes, the map and the settings.
MainMenuParts BuildMainMenu(engine::GameObject& safe, GameplayManager& gm);

} // namespace game::game_area
