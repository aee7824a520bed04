#pragma once
#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "puzzle/gameplay_manager.hpp"

namespace game::game_area {

/// The level map: a point every five levels along a winding road, show-case emoji every twenty.
/// `mapButton` opens it.
void BuildLevelMapScreen(engine::GameObject& canvas, GameplayManager& gm, engine::Button& mapButton);

} // namespace game::game_area
