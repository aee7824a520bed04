/*
 * Puts the tool under the finger each frame and cuts the same circle out of the active regions.
 * The press and release handlers just flip `isMoving`, and Update does the work. `canMove` blocks
 * it without forgetting that the finger is down.
 */
#include "drag_mode/cutter.hpp"

#include "drag_mode/level_manager.hpp"
#include "drag_mode/region_generator.hpp"
#include "drag_mode/touch_area.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/input.hpp"

namespace game {

void Cutter::Awake() { mainCamera = engine::Camera::main(); }

void Cutter::Start() {
    if (TouchArea* area = inputButton.get()) {
        area->onPointerDown.Subscribe(*this, [this] { isMoving = true; });
        area->onPointerUp.Subscribe(*this, [this] { isMoving = false; });
    }
}

void Cutter::Update() {
    if (!canMove || !isMoving) return;
    engine::Camera* camera = mainCamera.get();
    // Covers a camera that did not exist yet in Awake or has gone since.
    if (!camera) camera = engine::Camera::main();
    if (!camera) return;
    const engine::Vector2 touch = engine::Input::mousePosition();
    // The touch point pushed 10 units along the camera's view, as a world point.
    const engine::Vector3 position = camera->ScreenToWorldPoint({touch.x, touch.y, 10});
    transform().SetPosition(position);
    LevelManager* manager = LevelManager::instance.get();
    if (!manager) return;
    // By index: a rebuild's listeners may change the list.
    for (size_t i = 0; i < manager->activeRegions.size(); ++i) {
        RegionGenerator* region = manager->activeRegions[i].get();
        if (!region) continue;
        region->Cut(position, radius);
        // Cuts repeat every frame and for each region, so a sound still playing is left to finish
        // instead of being restarted.
        if (engine::AudioSource* sound = CutSound.get())
            if (!sound->isPlaying()) sound->Play();
    }
}

} // namespace game
