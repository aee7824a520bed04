#include "scenes/scenes.hpp"

#include "engine/core/world.hpp"
#include "scenes/game_area_scene.hpp"
#include "scenes/sample_scene.hpp"

namespace game {

void RegisterScenes() {
    static bool done = false;
    if (done) return;
    done = true;
    auto& w = engine::World::Get();
    // Until the game's own scenes exist the sample also stands at index 0.
    w.RegisterScene(0, "Sample", BuildSampleScene);
    w.RegisterScene(1, "GameArea", BuildGameAreaScene);
    w.RegisterScene(kSampleSceneIndex, "Sample", BuildSampleScene);
}

} // namespace game
