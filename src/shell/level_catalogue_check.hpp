#pragma once
#include <string>
#include <vector>

#include "shell/level_catalogue.hpp"

namespace game {

/// Problems a loaded catalogue has that the loader lets through: a level record it skipped, a
/// normal level with fewer than 2 or more than 5 pairs, a picture shown twice on one board
/// (beyond what the style asks), a picture the colour emoji font cannot draw as one colour
/// glyph, an arrow grid outside 3x3..6x6 or one that cannot be cleared, and a list that brings
/// in the special styles late, without their tutorial, too rarely or twice in a row. One line
/// per problem, naming the level.
std::vector<std::string> CheckLevelCatalogue(const LevelCatalogue& catalogue);

} // namespace game
