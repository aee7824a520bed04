#include "scenes/scenes.hpp"

#include "engine/core/world.hpp"
#include "scenes/connect_game_area/connect_game_area_scene.hpp"
#include "scenes/drag_game_area/drag_game_area_scene.hpp"
#include "scenes/game_area/game_area_scene.hpp"
#include "scenes/sample_scene.hpp"
#include "scenes/splash_scene.hpp"

namespace game {

void RegisterScenes() {
    // Registered anew each time: a test may have put scenes of its own at these indices.
    auto& w = engine::World::Get();
    w.RegisterScene(0, "Splash", BuildSplashScene);
    w.RegisterScene(1, "GameArea", BuildGameAreaScene);
    w.RegisterScene(2, "DragGameArea", BuildDragGameAreaScene);
    w.RegisterScene(3, "ConnectGameArea", BuildConnectGameAreaScene);
    w.RegisterScene(kSampleSceneIndex, "Sample", BuildSampleScene);
}

} // namespace game
