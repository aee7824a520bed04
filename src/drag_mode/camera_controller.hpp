#pragma once
#include <vector>

#include "drag_mode/singleton.hpp"
#include "engine/core/math.hpp"
#include "engine/core/game_object.hpp"

namespace game {

/// The drag-mode camera: follows the lowest tracked ball downwards (never up) and, once the goal
/// has a ball, settles on the goal. On the camera's object; world units, seconds.
class CameraController : public Singleton<CameraController> {
public:
    /// Smoothing time of the follow, seconds.
    float smooth = 0.5f;
    /// Height of the camera above the lowest ball, world units.
    float offset = 2;
    engine::Ref<engine::GameObject> lowestBallPublic;
    engine::Vector3 finishPos{};
    bool finished = false;
    engine::Vector3 velocity{};
    /// The tracked balls' objects.
    std::vector<engine::Ref<engine::GameObject>> balls;

    /// Starts tracking a ball (once).
    void AddBall(engine::Transform& ball);
    void RemoveBall(engine::Transform& ball);
    /// Settles on the goal: the first call fixes the target, later calls change nothing.
    void Finish(engine::Vector3 position);
    /// The tracked ball lowest in the world, or null; drops entries whose ball is gone.
    engine::Transform* LowestBall();
    bool IsTracking(const engine::Transform& ball) const;

    void LateUpdate() override;
};

} // namespace game
