/*
 * Narrows the rectangle hit test to a circle for round shapes drawn without a sprite.
 */
#include "engine/ui/image.hpp"

#include "engine/core/game_object.hpp"

namespace engine {

bool Image::Raycast(Vector2 p) const {
    if (!Graphic::Raycast(p)) return false;
    if (sprite || (shape != Shape::Circle && shape != Shape::Ring)) return true;
    // Round shapes take hits only inside the circle.
    Vector3 local = transform().InverseTransformPoint({p.x, p.y, 0});
    Rect r = transform().rect();
    Vector2 d = Vector2{local.x, local.y} - r.center();
    // The shorter side sets the radius: a 200 by 100 rectangle takes hits within 50 of its centre.
    float rad = std::min(r.width, r.height) / 2;
    return d.sqrMagnitude() <= rad * rad;
}

} // namespace engine
