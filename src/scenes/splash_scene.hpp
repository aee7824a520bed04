#pragma once

namespace game {

/// The Splash scene (build index 0): title, a soft loading indicator while the services start,
/// the first-run privacy screen and the start-up steps that lead to the game scene.
void BuildSplashScene();

} // namespace game
