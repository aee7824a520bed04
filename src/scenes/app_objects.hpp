#pragma once

namespace game {

/// Creates the app-wide managers that survive every scene load (player data, level catalogue,
/// audio, haptics, the service layer) if they do not exist yet. Every scene builder calls it
/// first, so any scene can be the first one loaded (tests load the game scene directly).
/// `Now` has the level and challenge catalogues read before it returns (a broken one throws
/// engine::ContentError); `AfterFirstFrame` (the splash) leaves them to the second frame.
enum class Catalogues { Now, AfterFirstFrame };
void EnsureAppObjects(Catalogues catalogues = Catalogues::Now);

} // namespace game
