/*
 * Each late update projects the target's raised position to the screen and moves this object
 * there.
 */
#include "drag_mode/world_anchor.hpp"

#include "engine/core/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/canvas.hpp"

namespace game {

void WorldAnchor::LateUpdate() {
    engine::GameObject* t = target.get();
    engine::Camera* camera = engine::Camera::main();
    if (!t || !camera) return;
    engine::Vector3 p = t->transform().position();
    p.y += raise;
    const engine::Vector3 s = camera->WorldToScreenPoint(p);
    // Subtracting half the canvas size makes the middle of the screen zero.
    transform().SetAnchoredPosition({s.x - engine::Canvas::kWidth / 2, s.y - engine::Canvas::kHeight / 2});
}

} // namespace game
