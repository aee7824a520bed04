#pragma once
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace game {

/// Fits its panel into the screen's safe area, once, when created.
class SafeAreaScript : public engine::Component {
public:
    engine::Rect safeArea;
    engine::Vector2 minAnchor, maxAnchor;
    void Awake() override;
};

} // namespace game
