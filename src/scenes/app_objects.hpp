#pragma once

namespace game {

/// Creates the app-wide managers that survive every scene load (player data, level catalogue,
/// audio, haptics, the service layer) if they do not exist yet. Every scene builder calls it
/// first, so any scene can be the first one loaded (tests load the game scene directly).
void EnsureAppObjects();

} // namespace game
