#pragma once
#include "connect_mode/g3_board_manager.hpp"
#include "engine/core/game_object.hpp"

namespace game::connect_area {

/// The connect board's keyboard cursor, on an object of its own under `content` (over the
/// board, unscaled): the arrows move it from cell to cell; Enter on a dot (or a path) takes it up
/// as a press there does, the arrows then draw the path as a finger dragged from cell to cell,
/// and Enter, Backspace or reaching the partner dot lifts it.
void AddConnectBoardKeys(engine::GameObject& content, G3BoardManager& view);

} // namespace game::connect_area
