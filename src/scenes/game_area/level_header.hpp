#pragma once
#include "engine/core/game_object.hpp"
#include "puzzle/gameplay_manager.hpp"
#include "shell/header_manager.hpp"

namespace game::game_area {

/// The level's header over the board: pause, level number, skip, the progress strip and the timer.
void BuildLevelHeader(engine::GameObject& area, GameplayManager& gm);

/// The coin balance and the three link buttons along the top of the screen.
/// The coin header; returns its balance pill (a button, and where coin bursts fly to).
engine::GameObject& BuildCoinHeader(engine::GameObject& safe, HeaderManager& header);

} // namespace game::game_area
