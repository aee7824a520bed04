#pragma once
#include "engine/core/game_object.hpp"

namespace game {

class DragGameManager;
class TouchArea;

namespace drag_area {

/// The header over the sand: pause button, level caption and coin balance.
void BuildDragHeader(engine::GameObject& safe, DragGameManager& dm);

/// The first level's introduction: a finger showing how to carve; it leaves at the first touch.
void BuildDragTutorial(engine::GameObject& canvas, DragGameManager& dm, TouchArea& touch);

/// The pause screen: resume, restart (for coins) and home.
void BuildDragPauseScreen(engine::GameObject& canvas, DragGameManager& dm);

} // namespace drag_area
} // namespace game
