/*
 * Picks the current camera by walking the scene and converts points between screen and world; the
 * two conversions undo each other and pass z through.
 */
#include "engine/render/camera.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/canvas.hpp"

namespace engine {

Camera* Camera::main() {
    Camera* first = nullptr;
    std::function<Camera*(GameObject&)> walk = [&](GameObject& o) -> Camera* {
        // Returning here skips the children too, so a camera below an inactive object is not
        // found.
        if (o.IsDestroyed() || !o.activeSelf()) return nullptr;
        if (auto* c = o.GetComponent<Camera>(); c && c->enabled()) {
            if (o.CompareTag("MainCamera")) return c;
            if (!first) first = c;
        }
        for (Transform* ch : o.transform().children())
            if (auto* c = walk(ch->gameObject())) return c;
        return nullptr;
    };
    for (auto& r : World::Get().roots())
        if (auto* c = walk(*r)) return c;
    return first;
}

// With a height of 1920 and size 5 this is 960 / 5 = 192; the floor of 0.0001 prevents a division
// by zero.
float Camera::PixelsPerUnit() const { return (Canvas::kHeight / 2) / std::max(0.0001f, orthographicSize); }

Vector3 Camera::ScreenToWorldPoint(Vector3 s) const {
    Vector3 cam = transform().position();
    float ppu = PixelsPerUnit();
    return {cam.x + (s.x - Canvas::kWidth / 2) / ppu, cam.y + (s.y - Canvas::kHeight / 2) / ppu, s.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 w) const {
    Vector3 cam = transform().position();
    float ppu = PixelsPerUnit();
    return {Canvas::kWidth / 2 + (w.x - cam.x) * ppu, Canvas::kHeight / 2 + (w.y - cam.y) * ppu, w.z};
}

} // namespace engine
