#pragma once
#include <string>
#include <vector>

#include "shell/level_catalogue.hpp"

namespace game {

/// Problems a loaded catalogue has that the loader lets through, one line each naming the level
/// or set. Boards: a level record it skipped, a normal level with fewer than 2 or more than 5
/// pairs, a picture shown twice on one board (beyond what the style asks), a picture the colour
/// emoji font cannot draw as one colour glyph, an arrow grid outside 3x3..6x6 or one that cannot
/// be cleared, a row whose picture the content links elsewhere to the next column's picture of
/// another row (the player could rightly try either), and a list that brings in the special
/// styles late, without their tutorial, too rarely or twice in a row. Stock: a defined set that
/// cannot be read or draws a picture the font cannot, a pair or chain without its reason (or a
/// box or row set used without one), and two pairs, chains or match sets of the same pictures.
/// Variety: a pair (by its two pictures), chain or match set used in two authored levels, and
/// the same one in two repeating levels that are played one after the other (the list runs in
/// a cycle, and the first repeating level played follows the last authored one).
std::vector<std::string> CheckLevelCatalogue(const LevelCatalogue& catalogue);

} // namespace game
