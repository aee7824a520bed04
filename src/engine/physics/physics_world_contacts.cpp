// The contact side of the physics world: Box2D's begin and end callbacks kept as pairs (a chain
// touches through many edges but enters once), and the events they queue for delivery after the
// step, never from inside Box2D's callback.
#include "engine/physics/physics_world.hpp"

#include <box2d/box2d.h>

#include "engine/core/log.hpp"
#include "engine/physics/physics_world_shapes.hpp"

namespace engine {
using namespace physics_shapes;

void PhysicsWorld::DeliverEvents(const std::function<void(const ContactEvent&)>& handler) {
    if (m_delivering) {
        Log::Error("physics: DeliverEvents refused while already delivering");
        return;
    }
    m_delivering = true;
    // Index loop over a copy of each event: the handler may add events (and so grow the queue).
    for (size_t i = 0; i < m_events.size(); ++i) {
        const ContactEvent e = m_events[i];
        if (handler) handler(e);
    }
    m_events.clear();
    m_delivering = false;
}

void PhysicsWorld::QueueEvent(ContactEvent::Kind kind, uint32_t first, uint32_t second, b2Contact* contact) {
    ContactEvent e;
    e.kind = kind;
    const ColliderSlot& a = m_colliders[first];
    const ColliderSlot& b = m_colliders[second];
    e.colliderA = ColliderHandleOf(first);
    e.colliderB = ColliderHandleOf(second);
    e.bodyA = BodyHandleOf(a.body);
    e.bodyB = BodyHandleOf(b.body);
    e.colliderUserDataA = a.def.userData;
    e.colliderUserDataB = b.def.userData;
    e.bodyUserDataA = m_bodies[a.body].userData;
    e.bodyUserDataB = m_bodies[b.body].userData;
    if (contact && kind == ContactEvent::Kind::CollisionEnter && contact->GetManifold()->pointCount > 0) {
        b2WorldManifold wm;
        contact->GetWorldManifold(&wm);
        const bool flipped = contact->GetFixtureA()->GetUserData().pointer != uintptr_t(first) + 1;
        e.point = FromB2(wm.points[0]);
        e.normal = flipped ? -FromB2(wm.normal) : FromB2(wm.normal);
        b2Body* ba = m_bodies[a.body].body;
        b2Body* bb = m_bodies[b.body].body;
        if (ba && bb)
            e.relativeVelocity = FromB2(bb->GetLinearVelocityFromWorldPoint(wm.points[0]) -
                                        ba->GetLinearVelocityFromWorldPoint(wm.points[0]));
    }
    m_events.push_back(e);
}

void PhysicsWorld::OnBeginContact(b2Contact* contact) {
    const uintptr_t ua = contact->GetFixtureA()->GetUserData().pointer;
    const uintptr_t ub = contact->GetFixtureB()->GetUserData().pointer;
    if (ua == 0 || ub == 0) return;
    const uint32_t a = uint32_t(ua - 1), b = uint32_t(ub - 1);
    auto [it, inserted] = m_pairs.try_emplace(PairKey(a, b));
    PairState& p = it->second;
    if (inserted) {
        p.first = a;
        p.second = b;
        p.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    }
    // A chain touches through each of its edges; the pair is entered once, by its first contact.
    if (++p.touching == 1 && inserted)
        QueueEvent(p.trigger ? ContactEvent::Kind::TriggerEnter : ContactEvent::Kind::CollisionEnter, p.first, p.second,
                   contact);
}

void PhysicsWorld::OnEndContact(b2Contact* contact) {
    const uintptr_t ua = contact->GetFixtureA()->GetUserData().pointer;
    const uintptr_t ub = contact->GetFixtureB()->GetUserData().pointer;
    if (ua == 0 || ub == 0) return;
    const uint64_t key = PairKey(uint32_t(ua - 1), uint32_t(ub - 1));
    auto it = m_pairs.find(key);
    if (it == m_pairs.end()) return;
    PairState& p = it->second;
    if (--p.touching > 0) return;
    p.touching = 0;
    if (m_replacing) {
        // The shape is being rebuilt; the pair ends only if the new shape does not touch it.
        if (!p.exitPending) {
            p.exitPending = true;
            m_pendingExits.push_back(key);
        }
        return;
    }
    const PairState ended = p;
    m_pairs.erase(it);
    QueueEvent(ended.trigger ? ContactEvent::Kind::TriggerExit : ContactEvent::Kind::CollisionExit, ended.first,
               ended.second, nullptr);
}

void PhysicsWorld::EndPairsOf(uint32_t colliderSlot) {
    for (auto it = m_pairs.begin(); it != m_pairs.end();) {
        const PairState p = it->second;
        if (p.first != colliderSlot && p.second != colliderSlot) {
            ++it;
            continue;
        }
        it = m_pairs.erase(it);
        QueueEvent(p.trigger ? ContactEvent::Kind::TriggerExit : ContactEvent::Kind::CollisionExit, p.first, p.second,
                   nullptr);
    }
}

} // namespace engine
