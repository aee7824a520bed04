#pragma once
#include "shell/header_manager.hpp"
#include "engine/core/game_object.hpp"
#include "puzzle/gameplay_ui_refrecnces.hpp"

namespace game::game_area {

/// The pause screen: resume, restart, home and the sound switches.
/// The pause screen, with its extra-coins video whose burst flies to `coinTarget`.
void BuildPauseScreen(engine::GameObject& canvas, GameplayUiRefrecnces& ui, HeaderManager& header,
                      engine::GameObject& coinTarget);

} // namespace game::game_area
