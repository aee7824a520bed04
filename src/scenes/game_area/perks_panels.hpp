#pragma once
#include "engine/core/game_object.hpp"
#include "puzzle/perks_manager.hpp"
#include "shell/header_manager.hpp"

namespace game::game_area {

/// The two help buttons, their introductions, the hint's hand and line, and their panels.
void BuildPerks(engine::GameObject& area, engine::GameObject& canvas, engine::GameObject& lines, PerksManager& perks,
                HeaderManager& header);

} // namespace game::game_area
