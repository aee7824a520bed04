#pragma once
#include "engine/core/game_object.hpp"
#include "puzzle/gameplay_manager.hpp"

namespace game::game_area {

/// The popups a level may raise: the special-level offer and the no-internet notice.
void BuildLevelPopups(engine::GameObject& canvas, GameplayManager& gm);

} // namespace game::game_area
