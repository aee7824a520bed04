/*
 * Asks for pointer-down events when constructed, then passes each press to onPress if one is set.
 */
#include "scenes/game_area/game_area_touch_receiver.hpp"

namespace game::game_area {

GameAreaTouchReceiver::GameAreaTouchReceiver() { HandlePointer(engine::PointerDown); }

void GameAreaTouchReceiver::OnPointerDown(engine::PointerEventData&) {
    if (onPress) onPress();
}

} // namespace game::game_area
