#pragma once
#include <vector>

#include "engine/core/math.hpp"

namespace game {

/// Carves a level's route as a finger would: presses where the route starts and drags along it
/// at a steady speed through pointer input only, pausing (finger held still over the same ground)
/// while the next stretch is below the screen, until the falling balls bring the camera down to
/// it. Call Tick once per frame, before the frame runs.
class DragRoutePlayer {
public:
    /// `route` in world units; `speed` in world units per second.
    explicit DragRoutePlayer(std::vector<engine::Vector2> route, float speed = 4);

    void Tick();
    /// Takes the finger off the screen where it is, route finished or not: a finger left
    /// pressed when a level is given up on would hold the pointer down into the next one.
    void Lift();
    /// The whole route has been carved and the finger lifted.
    bool done() const { return m_done; }
    /// The finger's current world point.
    engine::Vector2 finger() const { return m_at; }

    /// Screen band a finger may use, logical pixels from the bottom: clear of the header.
    static constexpr float kLowestY = 140, kHighestY = 1660;

private:
    std::vector<engine::Vector2> m_route;
    float m_speed;
    size_t m_next = 1;
    engine::Vector2 m_at{};
    bool m_down = false;
    bool m_done = false;
};

} // namespace game
