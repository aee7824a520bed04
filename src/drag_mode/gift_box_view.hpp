#pragma once
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace engine {
class GameObject;
}

namespace game {

class Finish;

/// The goal drawn as a gift box: its lid swings open while balls are falling in and shuts for
/// good once the goal is met. On the box's object, next to the goal's parts.
class GiftBoxView : public engine::Component {
public:
    engine::Ref<Finish> finish;
    /// The lid's hinge (its left end); turned by the view.
    engine::Ref<engine::GameObject> lidHinge;
    /// The balls-needed label, shown only with its level.
    engine::Ref<engine::GameObject> label;
    /// The confetti and its sound (canvas objects like the label), shown only with its level.
    engine::Ref<engine::GameObject> celebration;
    /// Degrees the lid opens to.
    float openAngle = 115;

    float lidAngle() const { return m_angle; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    float m_angle = 0;
};

} // namespace game
