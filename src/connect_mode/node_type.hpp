#pragma once

namespace game {

/// What a board cell is: free, a dot, or a cell on a path.
enum class Node_type { NONE = 0, TARGET = 1, SEGMENT = 2 };

} // namespace game
