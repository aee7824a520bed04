#include "engine/physics/physics_world.hpp"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/assert.hpp"
#include "engine/core/log.hpp"

namespace engine {
namespace {

// Box2D refuses (by assertion, which ends the program) loop edges shorter than its linear slop
// and boxes without area; shapes are cleaned up to stay clear of both.
constexpr float kMinEdge = b2_linearSlop * 1.1f;
constexpr float kMinHalfExtent = 0.001f;

b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
uint32_t NextSerial() {
    static uint32_t last = 0;
    return ++last;
}
Vector2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }
bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
bool Finite(float v) { return std::isfinite(v); }

b2BodyType ToB2(RigidbodyType2D t) {
    switch (t) {
    case RigidbodyType2D::Kinematic:
        return b2_kinematicBody;
    case RigidbodyType2D::Static:
        return b2_staticBody;
    default:
        return b2_dynamicBody;
    }
}

uint32_t NextGeneration(uint32_t g) { return g + 1 == 0 ? 1 : g + 1; }

// One cleaned loop: no point repeated or closer than kMinEdge to the previous, the closing repeat
// dropped. Returns false when fewer than three points remain or a point is not finite.
bool CleanLoop(std::span<const Vector2> in, std::vector<b2Vec2>& out) {
    out.clear();
    for (Vector2 p : in) {
        if (!Finite(p)) return false;
        const b2Vec2 v = ToB2(p);
        if (out.empty() || b2DistanceSquared(out.back(), v) > kMinEdge * kMinEdge) out.push_back(v);
    }
    while (out.size() > 1 && b2DistanceSquared(out.back(), out.front()) <= kMinEdge * kMinEdge) out.pop_back();
    return out.size() >= 3;
}

double SignedArea(const std::vector<b2Vec2>& p) {
    double a = 0;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) a += double(p[j].x) * p[i].y - double(p[i].x) * p[j].y;
    return a / 2;
}

// Roughly one point in 16 along an outline, picked by its exact position.
bool IsAnchor(b2Vec2 p) {
    uint32_t x, y;
    std::memcpy(&x, &p.x, 4);
    std::memcpy(&y, &p.y, 4);
    uint32_t h = x * 0x9E3779B1u ^ (y + 0x7F4A7C15u) * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 13;
    return (h & 15u) == 0;
}

bool Contains(const std::vector<b2Vec2>& poly, b2Vec2 q) {
    bool in = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const b2Vec2 a = poly[i], b = poly[j];
        if ((a.y > q.y) != (b.y > q.y) && q.x < (b.x - a.x) * (q.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

// Box2D leaves a sleeping body asleep when what it rests on moves or goes away; wake whatever
// touches `body` so that it notices.
void WakeTouching(b2Body* body) {
    for (b2ContactEdge* edge = body->GetContactList(); edge; edge = edge->next) edge->other->SetAwake(true);
}

} // namespace

class PhysicsWorld::Listener : public b2ContactListener {
public:
    explicit Listener(PhysicsWorld& world) : m_world(world) {}
    void BeginContact(b2Contact* contact) override { m_world.OnBeginContact(contact); }
    void EndContact(b2Contact* contact) override { m_world.OnEndContact(contact); }

private:
    PhysicsWorld& m_world;
};

PhysicsWorld::PhysicsWorld(Vector2 gravity)
    : m_world(std::make_unique<b2World>(ToB2(gravity))), m_listener(std::make_unique<Listener>(*this)), m_serial(NextSerial()) {
    m_world->SetContactListener(m_listener.get());
}

PhysicsWorld::~PhysicsWorld() {
    // Bodies go with the world; no events are wanted for them any more.
    m_world->SetContactListener(nullptr);
}

Vector2 PhysicsWorld::gravity() const { return FromB2(m_world->GetGravity()); }
void PhysicsWorld::SetGravity(Vector2 gravity) {
    if (Finite(gravity)) m_world->SetGravity(ToB2(gravity));
}

bool PhysicsWorld::Unlocked(const char* what) const {
    if (!m_world->IsLocked()) return true;
    Log::Error(std::string("physics: ") + what + " refused during a step");
    return false;
}

// --- lookups -------------------------------------------------------------------------------------

PhysicsWorld::BodySlot* PhysicsWorld::FindBody(BodyHandle h) {
    if (h.generation == 0 || h.world != m_serial || h.index >= m_bodies.size()) return nullptr;
    BodySlot& s = m_bodies[h.index];
    return s.generation == h.generation && s.body ? &s : nullptr;
}
const PhysicsWorld::BodySlot* PhysicsWorld::FindBody(BodyHandle h) const {
    return const_cast<PhysicsWorld*>(this)->FindBody(h);
}
PhysicsWorld::ColliderSlot* PhysicsWorld::FindCollider(ColliderHandle h) {
    if (h.generation == 0 || h.world != m_serial || h.index >= m_colliders.size()) return nullptr;
    ColliderSlot& s = m_colliders[h.index];
    return s.generation == h.generation && s.live ? &s : nullptr;
}
const PhysicsWorld::ColliderSlot* PhysicsWorld::FindCollider(ColliderHandle h) const {
    return const_cast<PhysicsWorld*>(this)->FindCollider(h);
}
PhysicsWorld::BodySlot* PhysicsWorld::LiveBody(BodyHandle h) {
    BodySlot* s = FindBody(h);
    if (!h) return nullptr;
    LINKMOJI_ASSERT(s, h.world == m_serial ? "a physics body handle used after its body was destroyed"
                                           : "a physics body handle of another or an earlier world used");
    return s;
}
const PhysicsWorld::BodySlot* PhysicsWorld::LiveBody(BodyHandle h) const {
    return const_cast<PhysicsWorld*>(this)->LiveBody(h);
}
PhysicsWorld::ColliderSlot* PhysicsWorld::LiveCollider(ColliderHandle h) {
    ColliderSlot* s = FindCollider(h);
    if (!h) return nullptr;
    LINKMOJI_ASSERT(s, h.world == m_serial ? "a physics collider handle used after its collider was removed"
                                           : "a physics collider handle of another or an earlier world used");
    return s;
}
const PhysicsWorld::ColliderSlot* PhysicsWorld::LiveCollider(ColliderHandle h) const {
    return const_cast<PhysicsWorld*>(this)->LiveCollider(h);
}

// --- stepping and events -------------------------------------------------------------------------

void PhysicsWorld::ApplyPendingChanges() {
    for (size_t i = 0; i < m_dirty.size(); ++i) {
        const uint32_t slot = m_dirty[i];
        ColliderSlot& c = m_colliders[slot];
        if (!c.live || !c.dirty) continue;
        c.dirty = false;
        if (c.kind == ShapeKind::Polygon && !c.materialChanged) {
            ReplacePieces(slot);
            continue;
        }
        c.materialChanged = false;
        DestroyFixtures(slot, true);
        BuildFixtures(slot);
    }
    m_dirty.clear();
}

void PhysicsWorld::Step(float seconds) {
    if (m_delivering || m_stepping) {
        Log::Error("physics: Step refused while contact events are being delivered");
        return;
    }
    if (!(seconds > 0) || !Finite(seconds)) return;
    ApplyPendingChanges();

    std::vector<uint32_t> moved;
    for (uint32_t i = 0; i < m_bodies.size(); ++i) {
        BodySlot& s = m_bodies[i];
        if (!s.body || !(s.hasMoveTarget || s.hasRotateTarget)) continue;
        // Box2D caps how far a body goes in one step; a target beyond the cap is reached by a jump.
        if (s.hasMoveTarget) {
            const Vector2 delta = s.moveTarget - FromB2(s.body->GetPosition());
            if (delta.magnitude() < b2_maxTranslation * 0.99f)
                s.body->SetLinearVelocity(ToB2(delta / seconds));
            else
                s.body->SetTransform(ToB2(s.moveTarget), s.body->GetAngle());
        }
        if (s.hasRotateTarget) {
            const float delta = s.rotateTarget * Mathf::Deg2Rad - s.body->GetAngle();
            if (std::fabs(delta) < b2_maxRotation * 0.99f)
                s.body->SetAngularVelocity(delta / seconds);
            else
                s.body->SetTransform(s.body->GetPosition(), s.rotateTarget * Mathf::Deg2Rad);
        }
        s.body->SetAwake(true);
        moved.push_back(i);
    }

    m_stepping = true;
    m_world->Step(seconds, velocityIterations, positionIterations);
    m_stepping = false;

    for (uint32_t i : moved) {
        BodySlot& s = m_bodies[i];
        if (!s.body) continue;
        if (s.hasMoveTarget) s.body->SetLinearVelocity({0, 0});
        if (s.hasRotateTarget) s.body->SetAngularVelocity(0);
        s.hasMoveTarget = s.hasRotateTarget = false;
    }

    // A pair whose shape was replaced and that touches nothing of the new shape has ended.
    for (uint64_t key : m_pendingExits) {
        auto it = m_pairs.find(key);
        if (it == m_pairs.end() || !it->second.exitPending) continue;
        if (it->second.touching > 0) {
            it->second.exitPending = false;
            continue;
        }
        const PairState p = it->second;
        m_pairs.erase(it);
        QueueEvent(p.trigger ? ContactEvent::Kind::TriggerExit : ContactEvent::Kind::CollisionExit, p.first, p.second,
                   nullptr);
    }
    m_pendingExits.clear();
}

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

// --- bodies --------------------------------------------------------------------------------------

BodyHandle PhysicsWorld::CreateBody(const BodyDef& def) {
    if (!Unlocked("CreateBody")) return {};
    if (!Finite(def.position) || !Finite(def.rotation) || !Finite(def.velocity) || !Finite(def.angularVelocity)) {
        Log::Error("physics: CreateBody refused a position, rotation or velocity that is not a number");
        return {};
    }
    uint32_t slot;
    if (!m_freeBodies.empty()) {
        slot = m_freeBodies.back();
        m_freeBodies.pop_back();
    } else {
        slot = uint32_t(m_bodies.size());
        m_bodies.emplace_back();
    }
    BodySlot& s = m_bodies[slot];
    b2BodyDef bd;
    bd.type = ToB2(def.type);
    bd.position = ToB2(def.position);
    bd.angle = def.rotation * Mathf::Deg2Rad;
    bd.linearVelocity = ToB2(def.velocity);
    bd.angularVelocity = def.angularVelocity * Mathf::Deg2Rad;
    bd.gravityScale = def.gravityScale;
    bd.linearDamping = std::max(def.linearDrag, 0.0f);
    bd.angularDamping = std::max(def.angularDrag, 0.0f);
    bd.fixedRotation = def.fixedRotation;
    bd.bullet = def.bullet;
    bd.userData.pointer = uintptr_t(slot) + 1;
    s.body = m_world->CreateBody(&bd);
    s.userData = def.userData;
    s.colliders.clear();
    s.hasMoveTarget = s.hasRotateTarget = false;
    ++m_liveBodies;
    return {slot, s.generation, m_serial};
}

void PhysicsWorld::DestroyBody(BodyHandle body) {
    BodySlot* s = LiveBody(body);
    if (!s || !Unlocked("DestroyBody")) return;
    // Box2D ends the touching contacts while it destroys the body, with the colliders still
    // known here, so their Exit events carry the right owners.
    WakeTouching(s->body);
    m_world->DestroyBody(s->body);
    s = &m_bodies[body.index];
    s->body = nullptr;
    const std::vector<uint32_t> colliders = std::move(s->colliders);
    s->colliders.clear();
    for (uint32_t c : colliders) {
        m_colliders[c].fixtures.clear();
        EndPairsOf(c);
        ColliderSlot& slot = m_colliders[c];
        slot.live = false;
        slot.generation = NextGeneration(slot.generation);
        m_freeColliders.push_back(c);
    }
    s->generation = NextGeneration(s->generation);
    m_freeBodies.push_back(body.index);
    --m_liveBodies;
}

uint64_t PhysicsWorld::GetUserData(BodyHandle body) const {
    const BodySlot* s = LiveBody(body);
    return s ? s->userData : 0;
}

RigidbodyType2D PhysicsWorld::GetType(BodyHandle body) const {
    const BodySlot* s = LiveBody(body);
    if (!s) return RigidbodyType2D::Static;
    switch (s->body->GetType()) {
    case b2_kinematicBody:
        return RigidbodyType2D::Kinematic;
    case b2_staticBody:
        return RigidbodyType2D::Static;
    default:
        return RigidbodyType2D::Dynamic;
    }
}

void PhysicsWorld::SetType(BodyHandle body, RigidbodyType2D type) {
    BodySlot* s = LiveBody(body);
    if (!s || !Unlocked("SetType") || s->body->GetType() == ToB2(type)) return;
    // Box2D drops the body's contacts on a type change; pairs that touch again after the next
    // step carry on without Exit and Enter.
    m_replacing = true;
    s->body->SetType(ToB2(type));
    m_replacing = false;
}

Vector2 PhysicsWorld::GetPosition(BodyHandle body) const {
    const BodySlot* s = LiveBody(body);
    return s ? FromB2(s->body->GetPosition()) : Vector2{};
}

float PhysicsWorld::GetRotation(BodyHandle body) const {
    const BodySlot* s = LiveBody(body);
    return s ? s->body->GetAngle() * Mathf::Rad2Deg : 0.0f;
}

void PhysicsWorld::SetTransform(BodyHandle body, Vector2 position, float degrees) {
    BodySlot* s = LiveBody(body);
    if (!s || !Unlocked("SetTransform") || !Finite(position) || !Finite(degrees)) return;
    WakeTouching(s->body);
    s->body->SetTransform(ToB2(position), degrees * Mathf::Deg2Rad);
    s->body->SetAwake(true);
}

void PhysicsWorld::MovePosition(BodyHandle body, Vector2 position) {
    BodySlot* s = LiveBody(body);
    if (!s || !Finite(position)) return;
    s->hasMoveTarget = true;
    s->moveTarget = position;
}

void PhysicsWorld::MoveRotation(BodyHandle body, float degrees) {
    BodySlot* s = LiveBody(body);
    if (!s || !Finite(degrees)) return;
    s->hasRotateTarget = true;
    s->rotateTarget = degrees;
}

Vector2 PhysicsWorld::GetVelocity(BodyHandle body) const {
    const BodySlot* s = LiveBody(body);
    return s ? FromB2(s->body->GetLinearVelocity()) : Vector2{};
}

void PhysicsWorld::SetVelocity(BodyHandle body, Vector2 velocity) {
    BodySlot* s = LiveBody(body);
    if (s && Finite(velocity)) s->body->SetLinearVelocity(ToB2(velocity));
}

float PhysicsWorld::GetAngularVelocity(BodyHandle body) const {
    const BodySlot* s = LiveBody(body);
    return s ? s->body->GetAngularVelocity() * Mathf::Rad2Deg : 0.0f;
}

void PhysicsWorld::SetAngularVelocity(BodyHandle body, float degreesPerSecond) {
    BodySlot* s = LiveBody(body);
    if (s && Finite(degreesPerSecond)) s->body->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
}

void PhysicsWorld::SetGravityScale(BodyHandle body, float scale) {
    BodySlot* s = LiveBody(body);
    if (s && Finite(scale)) s->body->SetGravityScale(scale);
}

void PhysicsWorld::AddForce(BodyHandle body, Vector2 force) {
    BodySlot* s = LiveBody(body);
    if (s && Finite(force)) s->body->ApplyForceToCenter(ToB2(force), true);
}

void PhysicsWorld::AddImpulse(BodyHandle body, Vector2 impulse) {
    BodySlot* s = LiveBody(body);
    if (s && Finite(impulse)) s->body->ApplyLinearImpulseToCenter(ToB2(impulse), true);
}

float PhysicsWorld::GetMass(BodyHandle body) const {
    const BodySlot* s = LiveBody(body);
    return s ? s->body->GetMass() : 0.0f;
}

bool PhysicsWorld::IsAwake(BodyHandle body) const {
    const BodySlot* s = LiveBody(body);
    return s && s->body->IsAwake();
}

void PhysicsWorld::SetBodyEnabled(BodyHandle body, bool enabled) {
    BodySlot* s = LiveBody(body);
    if (!s || !Unlocked("SetBodyEnabled")) return;
    if (!enabled) WakeTouching(s->body);
    s->body->SetEnabled(enabled);
}

bool PhysicsWorld::IsBodyEnabled(BodyHandle body) const {
    const BodySlot* s = LiveBody(body);
    return s && s->body->IsEnabled();
}

// --- colliders -----------------------------------------------------------------------------------

ColliderHandle PhysicsWorld::NewCollider(BodyHandle body, ShapeKind kind, const ColliderDef& def) {
    BodySlot* b = LiveBody(body);
    if (!b || !Unlocked("adding a collider")) return {};
    uint32_t slot;
    if (!m_freeColliders.empty()) {
        slot = m_freeColliders.back();
        m_freeColliders.pop_back();
    } else {
        slot = uint32_t(m_colliders.size());
        m_colliders.emplace_back();
    }
    ColliderSlot& c = m_colliders[slot];
    const uint32_t generation = c.generation;
    c = ColliderSlot{};
    c.generation = generation;
    c.live = true;
    c.body = body.index;
    c.kind = kind;
    c.def = def;
    if (!Finite(c.def.offset)) c.def.offset = {};
    m_bodies[body.index].colliders.push_back(slot);
    return {slot, generation, m_serial};
}

ColliderHandle PhysicsWorld::AddCircle(BodyHandle body, float radius, const ColliderDef& def) {
    ColliderHandle h = NewCollider(body, ShapeKind::Circle, def);
    if (!h) return h;
    m_colliders[h.index].radius = Finite(radius) ? std::max(radius, 0.0f) : 0.0f;
    BuildFixtures(h.index);
    return h;
}

ColliderHandle PhysicsWorld::AddBox(BodyHandle body, Vector2 size, float degrees, const ColliderDef& def) {
    ColliderHandle h = NewCollider(body, ShapeKind::Box, def);
    if (!h) return h;
    m_colliders[h.index].size = Finite(size) ? size : Vector2{};
    m_colliders[h.index].degrees = Finite(degrees) ? degrees : 0.0f;
    BuildFixtures(h.index);
    return h;
}

ColliderHandle PhysicsWorld::AddPolygon(BodyHandle body, const ColliderDef& def) {
    return NewCollider(body, ShapeKind::Polygon, def);
}

void PhysicsWorld::RemoveCollider(ColliderHandle collider) {
    ColliderSlot* c = LiveCollider(collider);
    if (!c || !Unlocked("RemoveCollider")) return;
    DestroyFixtures(collider.index, false);
    EndPairsOf(collider.index);
    auto& list = m_bodies[c->body].colliders;
    list.erase(std::remove(list.begin(), list.end(), collider.index), list.end());
    c->live = false;
    c->dirty = false;
    c->generation = NextGeneration(c->generation);
    m_freeColliders.push_back(collider.index);
}

BodyHandle PhysicsWorld::GetBody(ColliderHandle collider) const {
    const ColliderSlot* c = LiveCollider(collider);
    return c ? BodyHandleOf(c->body) : BodyHandle{};
}

uint64_t PhysicsWorld::GetUserData(ColliderHandle collider) const {
    const ColliderSlot* c = LiveCollider(collider);
    return c ? c->def.userData : 0;
}

void PhysicsWorld::SetColliderEnabled(ColliderHandle collider, bool enabled) {
    ColliderSlot* c = LiveCollider(collider);
    if (!c || c->enabled == enabled || !Unlocked("SetColliderEnabled")) return;
    c->enabled = enabled;
    if (enabled) {
        BuildFixtures(collider.index);
    } else {
        DestroyFixtures(collider.index, false);
        EndPairsOf(collider.index);
    }
}

bool PhysicsWorld::IsColliderEnabled(ColliderHandle collider) const {
    const ColliderSlot* c = LiveCollider(collider);
    return c && c->enabled;
}

void PhysicsWorld::SetTrigger(ColliderHandle collider, bool isTrigger) {
    ColliderSlot* c = LiveCollider(collider);
    if (!c || c->def.isTrigger == isTrigger || !Unlocked("SetTrigger")) return;
    // A pair cannot turn from a collision into a trigger: the old contacts end here.
    c->def.isTrigger = isTrigger;
    DestroyFixtures(collider.index, false);
    EndPairsOf(collider.index);
    BuildFixtures(collider.index);
}

bool PhysicsWorld::IsTrigger(ColliderHandle collider) const {
    const ColliderSlot* c = LiveCollider(collider);
    return c && c->def.isTrigger;
}

void PhysicsWorld::SetMaterial(ColliderHandle collider, float density, float friction, float bounciness) {
    ColliderSlot* c = LiveCollider(collider);
    if (!c || !Finite(density) || !Finite(friction) || !Finite(bounciness)) return;
    c->def.density = std::max(density, 0.0f);
    c->def.friction = std::max(friction, 0.0f);
    c->def.bounciness = std::max(bounciness, 0.0f);
    c->materialChanged = true;
    MarkDirty(collider.index);
}

void PhysicsWorld::SetCircle(ColliderHandle collider, float radius, Vector2 offset) {
    ColliderSlot* c = LiveCollider(collider);
    if (!c || c->kind != ShapeKind::Circle || !Finite(radius) || !Finite(offset)) return;
    c->radius = std::max(radius, 0.0f);
    c->def.offset = offset;
    MarkDirty(collider.index);
}

void PhysicsWorld::SetBox(ColliderHandle collider, Vector2 size, Vector2 offset, float degrees) {
    ColliderSlot* c = LiveCollider(collider);
    if (!c || c->kind != ShapeKind::Box || !Finite(size) || !Finite(offset) || !Finite(degrees)) return;
    c->size = size;
    c->def.offset = offset;
    c->degrees = degrees;
    MarkDirty(collider.index);
}

int PhysicsWorld::GetPathCount(ColliderHandle collider) const {
    const ColliderSlot* c = LiveCollider(collider);
    return c && c->kind == ShapeKind::Polygon ? int(c->offsets.size()) - 1 : 0;
}

std::span<const Vector2> PhysicsWorld::GetPath(ColliderHandle collider, int index) const {
    const ColliderSlot* c = LiveCollider(collider);
    if (!c || index < 0 || index + 1 >= int(c->offsets.size())) return {};
    const size_t b = size_t(c->offsets[size_t(index)]), e = size_t(c->offsets[size_t(index) + 1]);
    return std::span<const Vector2>(c->points).subspan(b, e - b);
}

void PhysicsWorld::SetPathCount(ColliderHandle collider, int count) {
    ColliderSlot* c = LiveCollider(collider);
    if (!c || c->kind != ShapeKind::Polygon) return;
    count = std::max(count, 0);
    const int have = int(c->offsets.size()) - 1;
    if (count == have) return;
    if (count < have) {
        c->offsets.resize(size_t(count) + 1);
        c->points.resize(size_t(c->offsets.back()));
    } else {
        c->offsets.resize(size_t(count) + 1, c->offsets.back());
    }
    MarkDirty(collider.index);
}

void PhysicsWorld::SetPath(ColliderHandle collider, int index, std::span<const Vector2> points) {
    ColliderSlot* c = LiveCollider(collider);
    if (!c || c->kind != ShapeKind::Polygon || index < 0) return;
    if (index + 1 >= int(c->offsets.size())) SetPathCount(collider, index + 1);
    const size_t b = size_t(c->offsets[size_t(index)]), e = size_t(c->offsets[size_t(index) + 1]);
    const ptrdiff_t grow = ptrdiff_t(points.size()) - ptrdiff_t(e - b);
    c->points.erase(c->points.begin() + ptrdiff_t(b), c->points.begin() + ptrdiff_t(e));
    c->points.insert(c->points.begin() + ptrdiff_t(b), points.begin(), points.end());
    for (size_t i = size_t(index) + 1; i < c->offsets.size(); ++i) c->offsets[i] += int(grow);
    MarkDirty(collider.index);
}

void PhysicsWorld::SetPaths(ColliderHandle collider, std::span<const Vector2> points, std::span<const int> offsets) {
    ColliderSlot* c = LiveCollider(collider);
    if (!c || c->kind != ShapeKind::Polygon) return;
    c->points.clear();
    c->offsets.assign(1, 0);
    // Offsets that run backwards or past the points are a caller's mistake; keep what is sound.
    for (size_t i = 0; i + 1 < offsets.size(); ++i) {
        const int b = offsets[i], e = offsets[i + 1];
        if (b < 0 || e < b || size_t(e) > points.size()) {
            Log::Error("physics: SetPaths got offsets that do not fit the points; later paths dropped");
            break;
        }
        c->points.insert(c->points.end(), points.begin() + b, points.begin() + e);
        c->offsets.push_back(int(c->points.size()));
    }
    MarkDirty(collider.index);
}

int PhysicsWorld::ShapeCount(ColliderHandle collider) {
    if (!m_world->IsLocked()) ApplyPendingChanges();
    const ColliderSlot* c = LiveCollider(collider);
    return c ? int(c->fixtures.size()) : 0;
}

void PhysicsWorld::MarkDirty(uint32_t slot) {
    ColliderSlot& c = m_colliders[slot];
    if (c.dirty) return;
    c.dirty = true;
    m_dirty.push_back(slot);
}

void PhysicsWorld::DestroyFixtures(uint32_t slot, bool replacing) {
    ColliderSlot& c = m_colliders[slot];
    b2Body* body = m_bodies[c.body].body;
    if (body) {
        if (!c.fixtures.empty()) WakeTouching(body);
        m_replacing = replacing;
        for (b2Fixture* f : c.fixtures) body->DestroyFixture(f);
        m_replacing = false;
    }
    ColliderSlot& after = m_colliders[slot];
    after.fixtures.clear();
    after.pieces.clear();
}

b2FixtureDef PhysicsWorld::FixtureDefOf(uint32_t slot) const {
    const ColliderSlot& c = m_colliders[slot];
    b2FixtureDef fd;
    fd.density = std::max(c.def.density, 0.0f);
    fd.friction = std::max(c.def.friction, 0.0f);
    fd.restitution = std::max(c.def.bounciness, 0.0f);
    fd.isSensor = c.def.isTrigger;
    fd.userData.pointer = uintptr_t(slot) + 1;
    return fd;
}

std::vector<PhysicsWorld::ChainPiece> PhysicsWorld::PiecesOf(const ColliderSlot& c) {
    const int pathCount = int(c.offsets.size()) - 1;
    std::vector<std::vector<b2Vec2>> loops;
    loops.reserve(size_t(pathCount));
    std::vector<b2Vec2> loop;
    for (int i = 0; i < pathCount; ++i) {
        const size_t b = size_t(c.offsets[size_t(i)]), e = size_t(c.offsets[size_t(i) + 1]);
        const std::span<const Vector2> points = std::span<const Vector2>(c.points).subspan(b, e - b);
        if (CleanLoop(points, loop)) {
            for (b2Vec2& v : loop) v += ToB2(c.def.offset);
            loops.push_back(loop);
        } else if (!points.empty()) {
            Log::Warning("physics: a collider path with fewer than three usable points was left out");
        }
    }
    // Chain edges collide only on their right-hand side, so each loop must run with the filled
    // area on its left: counter-clockwise around solid ground, clockwise around a hole. Whether a
    // loop bounds a hole follows from how many other loops enclose it.
    for (size_t i = 0; i < loops.size(); ++i) {
        int depth = 0;
        for (size_t j = 0; j < loops.size(); ++j)
            if (j != i && Contains(loops[j], loops[i][0])) ++depth;
        const bool wantCounterClockwise = depth % 2 == 0;
        if ((SignedArea(loops[i]) > 0) != wantCounterClockwise) std::reverse(loops[i].begin(), loops[i].end());
    }
    // A carve changes a short stretch of an outline. Loops are cut at anchor points chosen by
    // their position alone, so the pieces away from the change come out the same as before and
    // keep their chains; only the changed ones are rebuilt.
    std::vector<ChainPiece> pieces;
    std::vector<size_t> anchors;
    for (const auto& l : loops) {
        anchors.clear();
        for (size_t i = 0; i < l.size(); ++i)
            if (IsAnchor(l[i])) anchors.push_back(i);
        if (anchors.size() < 2) {
            ChainPiece whole;
            for (const b2Vec2& v : l) whole.points.push_back(FromB2(v));
            pieces.push_back(std::move(whole));
            continue;
        }
        const size_t n = l.size();
        for (size_t k = 0; k < anchors.size(); ++k) {
            const size_t from = anchors[k], to = anchors[(k + 1) % anchors.size()];
            ChainPiece piece;
            piece.loop = false;
            piece.points.push_back(FromB2(l[(from + n - 1) % n]));
            for (size_t i = from;; i = (i + 1) % n) {
                piece.points.push_back(FromB2(l[i]));
                if (i == to) break;
            }
            piece.points.push_back(FromB2(l[(to + 1) % n]));
            pieces.push_back(std::move(piece));
        }
    }
    return pieces;
}

void PhysicsWorld::AddPieceFixture(uint32_t slot, ChainPiece piece) {
    ColliderSlot& c = m_colliders[slot];
    std::vector<b2Vec2> vertices;
    vertices.reserve(piece.points.size());
    for (Vector2 v : piece.points) vertices.push_back(ToB2(v));
    b2ChainShape shape;
    if (piece.loop)
        shape.CreateLoop(vertices.data(), int32(vertices.size()));
    else
        shape.CreateChain(vertices.data() + 1, int32(vertices.size()) - 2, vertices.front(), vertices.back());
    b2FixtureDef fd = FixtureDefOf(slot);
    fd.shape = &shape;
    c.fixtures.push_back(m_bodies[c.body].body->CreateFixture(&fd));
    c.pieces.push_back(std::move(piece));
}

void PhysicsWorld::ReplacePieces(uint32_t slot) {
    ColliderSlot& c = m_colliders[slot];
    b2Body* body = m_bodies[c.body].body;
    if (!body || !c.enabled) return;
    std::vector<ChainPiece> wanted = PiecesOf(c);
    std::vector<bool> taken(wanted.size(), false);
    std::vector<b2Fixture*> keptFixtures;
    std::vector<ChainPiece> keptPieces;
    bool destroyed = false;
    m_replacing = true;
    for (size_t i = 0; i < c.fixtures.size(); ++i) {
        size_t match = wanted.size();
        for (size_t j = 0; j < wanted.size() && match == wanted.size(); ++j)
            if (!taken[j] && wanted[j] == c.pieces[i]) match = j;
        if (match < wanted.size()) {
            taken[match] = true;
            keptFixtures.push_back(c.fixtures[i]);
            keptPieces.push_back(std::move(c.pieces[i]));
            continue;
        }
        if (!destroyed) WakeTouching(body);
        destroyed = true;
        body->DestroyFixture(c.fixtures[i]);
    }
    m_replacing = false;
    ColliderSlot& after = m_colliders[slot];
    after.fixtures = std::move(keptFixtures);
    after.pieces = std::move(keptPieces);
    for (size_t j = 0; j < wanted.size(); ++j)
        if (!taken[j]) AddPieceFixture(slot, std::move(wanted[j]));
}

void PhysicsWorld::BuildFixtures(uint32_t slot) {
    ColliderSlot& c = m_colliders[slot];
    b2Body* body = m_bodies[c.body].body;
    if (!body || !c.enabled || !c.fixtures.empty()) return;
    b2FixtureDef fd = FixtureDefOf(slot);
    switch (c.kind) {
    case ShapeKind::Circle: {
        b2CircleShape shape;
        shape.m_radius = c.radius;
        shape.m_p = ToB2(c.def.offset);
        fd.shape = &shape;
        c.fixtures.push_back(body->CreateFixture(&fd));
        break;
    }
    case ShapeKind::Box: {
        b2PolygonShape shape;
        shape.SetAsBox(std::max(std::fabs(c.size.x) / 2, kMinHalfExtent),
                       std::max(std::fabs(c.size.y) / 2, kMinHalfExtent), ToB2(c.def.offset),
                       c.degrees * Mathf::Deg2Rad);
        fd.shape = &shape;
        c.fixtures.push_back(body->CreateFixture(&fd));
        break;
    }
    case ShapeKind::Polygon:
        for (auto& piece : PiecesOf(c)) AddPieceFixture(slot, std::move(piece));
        break;
    }
}

} // namespace engine
