#pragma once

namespace game {

/// The game scene: main menu, the main-mode board with its header and controls, the pause
/// screen, the end-of-level screens and the popups.
void BuildGameAreaScene();

} // namespace game
