#include "drag_mode/drag_route_player.hpp"

#include <cmath>
#include <optional>

#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/input.hpp"

namespace game {

namespace {
std::optional<engine::Vector2> OnScreen(engine::Vector2 world) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return std::nullopt;
    const engine::Vector3 s = camera->WorldToScreenPoint({world.x, world.y, 0});
    if (s.y < DragRoutePlayer::kLowestY || s.y > DragRoutePlayer::kHighestY) return std::nullopt;
    return engine::Vector2{s.x, s.y};
}
} // namespace

DragRoutePlayer::DragRoutePlayer(std::vector<engine::Vector2> route, float speed)
    : m_route(std::move(route)), m_speed(speed) {
    if (m_route.empty()) m_done = true;
    else m_at = m_route.front();
}

void DragRoutePlayer::Tick() {
    if (m_done) return;
    if (!m_down) {
        const auto s = OnScreen(m_at);
        if (!s) return;
        engine::Input::QueuePointerDown(*s);
        m_down = true;
        return;
    }
    if (m_next >= m_route.size()) {
        if (const auto s = OnScreen(m_at)) engine::Input::QueuePointerUp(*s);
        else engine::Input::QueuePointerUp({540, 960});
        m_done = true;
        return;
    }
    const float dt = engine::Time::deltaTime > 0 ? engine::Time::deltaTime : 1.0f / 60.0f;
    float step = m_speed * dt;
    engine::Vector2 at = m_at;
    size_t next = m_next;
    while (step > 0 && next < m_route.size()) {
        const engine::Vector2 to = m_route[next];
        const engine::Vector2 d = to - at;
        const float length = std::sqrt(d.x * d.x + d.y * d.y);
        if (length <= step) {
            at = to;
            step -= length;
            ++next;
        } else {
            at = at + d * (step / length);
            step = 0;
        }
    }
    // A finger cannot reach below the screen: it rests where it is (sent again, as the camera
    // moves under it) until the balls bring the view down.
    if (const auto s = OnScreen(at)) {
        m_at = at;
        m_next = next;
        engine::Input::QueuePointerMove(*s);
    } else if (const auto hold = OnScreen(m_at)) {
        engine::Input::QueuePointerMove(*hold);
    } else {
        // The view moved on past the finger: lift it and carry on from the next stretch in view.
        engine::Input::QueuePointerUp({540, 960});
        m_down = false;
        m_at = at;
        m_next = next;
    }
}

void DragRoutePlayer::Lift() {
    if (m_down) {
        if (const auto s = OnScreen(m_at)) engine::Input::QueuePointerUp(*s);
        else engine::Input::QueuePointerUp({540, 960});
    }
    m_down = false;
    m_done = true;
}

} // namespace game
