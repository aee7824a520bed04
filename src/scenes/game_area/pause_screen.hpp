#pragma once
#include "engine/core/game_object.hpp"
#include "puzzle/gameplay_ui_refrecnces.hpp"

namespace game::game_area {

/// The pause screen: resume, restart, home and the sound switches.
void BuildPauseScreen(engine::GameObject& canvas, GameplayUiRefrecnces& ui);

} // namespace game::game_area
