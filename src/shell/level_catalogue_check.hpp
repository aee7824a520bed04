#pragma once
#include <string>
#include <vector>

#include "shell/level_catalogue.hpp"

namespace game {

/// Problems a loaded catalogue has that the loader lets through: a normal level with fewer than
/// 2 or more than 5 pairs, a picture used twice in a level, a picture the colour emoji font
/// cannot draw as one colour glyph. One line per problem, naming the level.
std::vector<std::string> CheckLevelCatalogue(const LevelCatalogue& catalogue);

} // namespace game
