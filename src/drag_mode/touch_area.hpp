#pragma once
#include "engine/core/component.hpp"
#include "engine/core/event.hpp"

namespace game {

/// A touch surface (its object carries a raycast-target graphic, usually the whole screen) that
/// reports a finger going down on it and coming up again.
class TouchArea : public engine::Component {
public:
    TouchArea();
    engine::Event<> onPointerDown;
    engine::Event<> onPointerUp;

    void OnPointerDown(engine::PointerEventData&) override;
    void OnPointerUp(engine::PointerEventData&) override;
};

} // namespace game
