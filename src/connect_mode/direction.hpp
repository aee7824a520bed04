#pragma once

namespace game {

/// The way a path enters a cell, as the board view draws its connector.
enum class Direction { NONE = 0, UP = 1, RIGHT = 2, DOWN = 3, LEFT = 4 };

} // namespace game
