#pragma once
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace engine {
class AudioSource;
class Camera;
} // namespace engine

namespace game {

class TouchArea;

/// The carving tool: while a finger is down on `inputButton` it follows the finger and cuts a
/// circle of `radius` (world units) into every region LevelManager counts as near, every frame.
class Cutter : public engine::Component {
public:
    float radius = 1;
    bool isMoving = false;
    bool canMove = true;
    engine::Ref<TouchArea> inputButton;
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::AudioSource> CutSound;

    /// Allows or stops carving; for scene bindings.
    void CanMove(bool value) { canMove = value; }

    void Awake() override;
    void Start() override;
    void Update() override;

};

} // namespace game
