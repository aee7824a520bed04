#pragma once

namespace game {

/// The ConnectGameArea scene (build index 3).
void BuildConnectGameAreaScene();

} // namespace game
