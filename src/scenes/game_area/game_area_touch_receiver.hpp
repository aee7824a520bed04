#pragma once
#include <functional>

#include "engine/core/component.hpp"

namespace game::game_area {

/// The empty board under a level's buttons: a press on it is the player letting go of the emoji
/// in hand. The board's touch state decides what that does.
class GameAreaTouchReceiver : public engine::Component {
public:
    GameAreaTouchReceiver();
    std::function<void()> onPress;
    void OnPointerDown(engine::PointerEventData&) override;
};

} // namespace game::game_area
