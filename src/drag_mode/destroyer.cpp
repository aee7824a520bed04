/*
 * Collects balls that touch it and draws them into its centre until they are destroyed. Solid and
 * trigger contacts both end in Swallow, which lists a ball once and hands it over; Update then
 * works through the list.
 */
#include "drag_mode/destroyer.hpp"

#include <algorithm>

#include "drag_mode/ball.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/collision2d.hpp"

namespace game {

void Destroyer::OnCollisionEnter2D(engine::Collision2D& collision) {
    if (collision.gameObject) Swallow(*collision.gameObject);
}

void Destroyer::OnTriggerEnter2D(engine::Collider2D& other) { Swallow(other.gameObject()); }

void Destroyer::Swallow(engine::GameObject& ball) {
    if (ball.tag != "Ball") return;
    // Contacts can repeat while a ball shrinks, but it is listed and handed over once.
    if (std::any_of(items.begin(), items.end(), [&](const engine::Ref<engine::GameObject>& r) { return r.get() == &ball; }))
        return;
    items.emplace_back(&ball);
    if (Ball* b = ball.GetComponent<Ball>()) b->PrepareToDestroy();
}

void Destroyer::Update() {
    const engine::Vector3 centre = transform().position();
    for (auto it = items.begin(); it != items.end();) {
        engine::GameObject* ball = it->get();
        if (!ball) {
            it = items.erase(it);
            continue;
        }
        engine::Transform& t = ball->transform();
        const engine::Vector3 s = t.localScale();
        // The factor applies per update, not per second: a ball of scale 0.2 falls to 0.01 or less
        // after 29 updates.
        t.SetLocalScale({s.x * 0.9f, s.y * 0.9f, s.z});
        const engine::Vector3 p = t.position();
        t.SetPosition(p + (centre - p) * 0.1f);
        if (t.localScale().x <= 0.01f) {
            engine::GameObject::Destroy(ball);
            it = items.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace game
