#pragma once

namespace game {

/// A small drag-mode level for trying the ground by hand: a camera, three stacked regions (one
/// with a round stamp, one with a turned rectangular stamp, one with a seeded obstacle set), the
/// carving tool on a full-screen touch area, the region manager and a few balls. Press and drag
/// anywhere to carve. Builds into the current scene; call it from a scene builder.
void BuildTerrainTestLevel();

} // namespace game
