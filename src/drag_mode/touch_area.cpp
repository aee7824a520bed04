/*
 * Forwards the pointer callbacks requested in its constructor to events that other components can
 * subscribe to.
 */
#include "drag_mode/touch_area.hpp"

namespace game {

TouchArea::TouchArea() { HandlePointer(engine::PointerDown | engine::PointerUp); }

void TouchArea::OnPointerDown(engine::PointerEventData&) { onPointerDown.Invoke(); }

void TouchArea::OnPointerUp(engine::PointerEventData&) { onPointerUp.Invoke(); }

} // namespace game
