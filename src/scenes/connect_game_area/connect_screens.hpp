#pragma once
#include "connect_mode/connect_game_manager.hpp"
#include "engine/core/game_object.hpp"

namespace game::connect_area {

/// The pause screen: resume, restart for coins, home, and the sound switches.
void BuildPauseScreen(engine::GameObject& canvas, ConnectGameManager& gm);
/// The double-reward offer and the win screen with its multiplier scroller.
void BuildWinScreens(engine::GameObject& canvas, ConnectGameManager& gm);
/// What the player sees when the level file holds nothing playable: a message and the way home.
void BuildNoLevelsMessage(engine::GameObject& canvas, ConnectGameManager& gm);

} // namespace game::connect_area
