#pragma once
#include "engine/core/component.hpp"

namespace game {

/// Eyes on a show case that open and close at random moments (real time), for ever.
class EmojiShowCaseEyesScript : public engine::Component {
public:
    engine::Ref<engine::GameObject> OpenEyesObject, ClosedEyesObject;
    float WaitToOpenEyesMin = 0.5f, WaitToOpenEyesMax = 2; ///< seconds
    float WaitToCloseEyesMin = 0.5f, WaitToCloseEyesMax = 2;

    void Start() override;

private:
    engine::Task Blink();
};

} // namespace game
