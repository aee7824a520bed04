/*
 * Moves the camera smoothly down towards the lowest tracked ball, or towards a fixed point once
 * Finish has been called. LateUpdate picks the ball and then one of the two targets. Both moves
 * share `velocity`, so the switch to the goal carries on from the current speed.
 */
#include "drag_mode/camera_controller.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"

namespace game {

void CameraController::AddBall(engine::Transform& ball) {
    if (!IsTracking(ball)) balls.emplace_back(&ball.gameObject());
}

void CameraController::RemoveBall(engine::Transform& ball) {
    std::erase_if(balls, [&](const engine::Ref<engine::GameObject>& r) { return r.get() == &ball.gameObject(); });
}

bool CameraController::IsTracking(const engine::Transform& ball) const {
    return std::any_of(balls.begin(), balls.end(), [&](const engine::Ref<engine::GameObject>& r) { return r.get() == &ball.gameObject(); });
}

void CameraController::Finish(engine::Vector3 position) {
    if (finished) return;
    finishPos = {position.x, position.y, -10};
    finished = true;
}

engine::Transform* CameraController::LowestBall() {
    // Dead entries go first, so the loop below can dereference each reference unchecked.
    std::erase_if(balls, [](const engine::Ref<engine::GameObject>& r) { return !r; });
    engine::Transform* lowest = nullptr;
    for (const auto& ref : balls) {
        engine::Transform* t = &ref->transform();
        if (!lowest || t->position().y < lowest->position().y) lowest = t;
    }
    return lowest;
}

void CameraController::LateUpdate() {
    engine::Transform* lowest = LowestBall();
    lowestBallPublic = lowest ? &lowest->gameObject() : nullptr;
    engine::Transform& self = transform();
    const engine::Vector3 at = self.position();
    const float dt = engine::Time::deltaTime;
    if (finished) {
        self.SetPosition(engine::Vector3::SmoothDamp(at, finishPos, velocity, smooth, dt));
        return;
    }
    if (!lowest) return;
    const float targetY = lowest->position().y + offset;
    // With offset 2 and the lowest ball at y = -3 the target is -1: a camera at 0 moves down, one
    // at -2 stays where it is.
    if (at.y > targetY) self.SetPosition(engine::Vector3::SmoothDamp(at, {0, targetY, -10}, velocity, smooth, dt));
}

} // namespace game
