#pragma once
#include "shell/mission_data.hpp"

namespace game {

/// Whether a player can clear the arrow grid: tiles leave one at a time, each only while no tile
/// still on the grid lies ahead of it in its own direction (the board's blocking rule). Taking
/// any free tile never blocks another, so the greedy order decides it.
bool ArrowGridCanBeCleared(const EmojiButtonArrowOpenShowDataScriptable& grid);

} // namespace game
