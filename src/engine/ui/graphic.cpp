/*
 * Hit-tests a canvas point by taking it into the object's local space and checking it against the
 * rectangle there.
 */
#include "engine/ui/graphic.hpp"

#include "engine/core/game_object.hpp"

namespace engine {

bool Graphic::Raycast(Vector2 p) const {
    Vector3 local = transform().InverseTransformPoint({p.x, p.y, 0});
    return transform().rect().Contains({local.x, local.y});
}

} // namespace engine
