#pragma once

namespace game {

/// Distance estimate used by the path finder.
enum class HeuristicType { MANHATTAN = 0, EUCLIDEAN = 1, OCTILE = 2, CHEBYSHEV = 3 };

} // namespace game
