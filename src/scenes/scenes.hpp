#pragma once

namespace game {

/// Build index of the engine's sample scene (kept apart from the game's four scenes).
inline constexpr int kSampleSceneIndex = 9;

/// Registers every scene builder with the world, replacing whatever stood at their indices.
void RegisterScenes();

} // namespace game
