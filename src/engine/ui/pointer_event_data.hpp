#pragma once
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"

namespace engine {

class GameObject;

/// One pointer's state as the event system hands it to handlers. Positions are logical screen
/// pixels, y up from the lower-left corner (the canvas space).
struct PointerEventData {
    int pointerId = 0;
    Vector2 position;
    Vector2 pressPosition;
    Vector2 delta;
    bool dragging = false;
    bool pressed = false; ///< the button or finger is down (a mouse also moves while up)
    bool eligibleForClick = false;
    Ref<GameObject> pointerCurrentRaycast; ///< topmost raycast target under the pointer
    Ref<GameObject> pointerPress;          ///< object that took the press
    Ref<GameObject> pointerDrag;           ///< object that takes the drag
    Ref<GameObject> pointerEnter;          ///< object the pointer is over
};

} // namespace engine
