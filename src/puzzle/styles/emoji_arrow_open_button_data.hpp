#pragma once
#include "engine/anim/animation.hpp"
#include "engine/core/component.hpp"
#include "engine/ui/button.hpp"
#include "shell/mission_data.hpp"

namespace game {

/// One arrow tile: tapped with a free path it flies out along its arrow and stops blocking;
/// tapped while another tile lies on its path it shakes and stays.
class EmojiArrowOpenButtonData : public engine::Component {
public:
    ArrowDirectionType myDirectionIs = ArrowDirectionType::Up;
    engine::Ref<engine::Button> myButton;
    engine::Ref<engine::Animation> ArrowIconAnimation; ///< the shake of a blocked tap
    engine::Ref<engine::GameObject> DetectionObject;   ///< the tile's body as other tiles' lines see it
    engine::Ref<engine::GameObject> DetectionLine;     ///< reaches forward along the arrow
    float DestroryDelay = 1.25f; ///< seconds of flight
    bool IsFrontClear = true;
    bool IsMoving = false;
    float MoveSpeed = 5; ///< layout units per second
    /// The part that turns to the arrow's direction (the icon and the detection shapes); empty:
    /// the whole tile turns.
    engine::Ref<engine::GameObject> TurningPart;

    void SetupArrowButton(ArrowDirectionType DirectionX);
    void Start() override;
    void LateUpdate() override;
    void onClick();
    void DestroyCall();
    void FrontClear() { IsFrontClear = true; }
    void FrontObstructed() { IsFrontClear = false; }

private:
    bool m_bound = false;
};

} // namespace game
