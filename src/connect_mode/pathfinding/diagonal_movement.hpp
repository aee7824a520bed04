#pragma once

namespace game {

/// When the path finder may step diagonally.
enum class DiagonalMovement { ALWAYS = 1, NEVER = 2, IFATMOSTONEOBSTACLE = 3, ONLYWHENNOOBSTACLES = 4 };

} // namespace game
