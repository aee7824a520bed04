#pragma once
#include "engine/core/component.hpp"

namespace game {

/// Hides (or destroys) its object `DelayToCheck` seconds after each time it is shown.
class AutoDisablerOrDestroyer : public engine::Component {
public:
    bool IsToDestroy = false;
    float DelayToCheck = 1; ///< seconds
    void OnEnable() override;
    void AutoCheckProcess();
};

} // namespace game
