#pragma once
#include "engine/core/game_object.hpp"

namespace game {

class DragGameManager;

namespace drag_area {

/// The win screen (reward count-up, claim with multiplier, next) and the lose screen.
void BuildDragEndScreens(engine::GameObject& canvas, DragGameManager& dm);

/// The double-reward offer shown before the win screen: a countdown ring and a decline button.
void BuildDragAds2xPopup(engine::GameObject& canvas, DragGameManager& dm);

} // namespace drag_area
} // namespace game
