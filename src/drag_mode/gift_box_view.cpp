/*
 * Eases the lid's angle toward open or shut each frame from the goal's state, and switches the
 * box's canvas objects on and off with it.
 */
#include "drag_mode/gift_box_view.hpp"

#include <algorithm>

#include "drag_mode/finish.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"

namespace game {

namespace {
// The lid stays open this long after a ball, so a stream of balls keeps it open.
constexpr float kOpenSeconds = 0.6f;
constexpr float kLidDegreesPerSecond = 600;
} // namespace

void GiftBoxView::OnEnable() {
    if (engine::GameObject* l = label.get()) l->SetActive(true);
    if (engine::GameObject* c = celebration.get()) c->SetActive(true);
}

// The label and celebration sit under the canvas, so hiding the box's own object would not hide
// them.
void GiftBoxView::OnDisable() {
    if (engine::GameObject* l = label.get()) l->SetActive(false);
    if (engine::GameObject* c = celebration.get()) c->SetActive(false);
}

void GiftBoxView::Update() {
    const Finish* f = finish.get();
    // Shut without a goal, and before the first ball, as the count of seconds starts at 1e9.
    const bool open = f && !f->isBoxClosedTrigger && f->secondsSinceBall() < kOpenSeconds;
    const float target = open ? openAngle : 0;
    const float stepDegrees = kLidDegreesPerSecond * engine::Time::deltaTime;
    // Clamped so the lid never overshoots: at 60 frames per second it turns 10 degrees a frame,
    // reaching 115 on the twelfth.
    m_angle = m_angle < target ? std::min(target, m_angle + stepDegrees) : std::max(target, m_angle - stepDegrees);
    if (engine::GameObject* hinge = lidHinge.get()) hinge->transform().SetLocalRotation(m_angle);
}

} // namespace game
