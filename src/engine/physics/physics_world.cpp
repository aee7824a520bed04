/*
 * Wraps a Box2D world behind handles that name a slot, a generation and a world serial, so that a
 * handle to something destroyed, or from another world, finds nothing. Bodies and colliders live
 * in slot arrays; destroying one advances its slot's generation and puts the slot on a free list
 * for reuse. Changes of shape and material are only noted in the slot and marked dirty; Step
 * applies them first, then turns move targets into velocities or jumps, runs Box2D and settles
 * which contact pairs outlived a replaced shape. Box2D reports contacts through the listener, and
 * the resulting events are queued for delivery after the step. Structural changes are refused
 * while Box2D is locked.
 */
#include "engine/physics/physics_world.hpp"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/assert.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/physics_world_shapes.hpp"

namespace engine {
using namespace physics_shapes;
namespace {


// Counts from 1, so a default handle, whose world is 0, matches no world.
uint32_t NextSerial() {
    static uint32_t last = 0;
    return ++last;
}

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

// Generation 0 marks a null handle, so the count skips it when it wraps: 7 becomes 8, but
// 4294967295 becomes 1.
uint32_t NextGeneration(uint32_t g) { return g + 1 == 0 ? 1 : g + 1; }



} // namespace

// Box2D calls these synchronously, not only inside its step but also whenever a touching contact
// is destroyed outside it, as when a body is destroyed or its type changes.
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
    // Box2D keeps a bare pointer and does not own the listener, so m_listener has to hold it for
    // as long as it is set.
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

// Box2D is locked for the length of its step, contact callbacks included, and bodies and fixtures
// must not be made or destroyed then. Callers give up when this returns false; `what` only names
// the refused operation in the log.
bool PhysicsWorld::Unlocked(const char* what) const {
    if (!m_world->IsLocked()) return true;
    Log::Error(std::string("physics: ") + what + " refused during a step");
    return false;
}

// --- lookups -------------------------------------------------------------------------------------

PhysicsWorld::BodySlot* PhysicsWorld::FindBody(BodyHandle h) {
    // The index is checked before the array is read. If slot 3 is destroyed at generation 4 it
    // moves on to 5, so the old handle {3, 4} fails the comparison below even when a new body sits
    // in the slot.
    if (h.generation == 0 || h.world != m_serial || h.index >= m_bodies.size()) return nullptr;
    BodySlot& s = m_bodies[h.index];
    return s.generation == h.generation && s.body ? &s : nullptr;
}
const PhysicsWorld::BodySlot* PhysicsWorld::FindBody(BodyHandle h) const {
    // The lookup writes nothing, so dropping const here changes no state.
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
// Like FindBody, but tells two failures apart: a null handle quietly gives null, while a stale or
// foreign one trips the assertion. Callers still have to test the result. Look the slot up again
// instead of keeping the pointer across CreateBody, which can append to m_bodies.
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

// --- stepping -------------------------------------------------------------------------------

void PhysicsWorld::ApplyPendingChanges() {
    for (size_t i = 0; i < m_dirty.size(); ++i) {
        const uint32_t slot = m_dirty[i];
        ColliderSlot& c = m_colliders[slot];
        // A collider may have been removed after it was marked, or its slot reused and listed
        // twice. The flag is cleared before the work, so a second entry for the same slot is
        // skipped.
        if (!c.live || !c.dirty) continue;
        c.dirty = false;
        // A polygon whose outline alone changed can have its pieces replaced; a new density,
        // friction or bounciness takes the full rebuild below.
        if (c.kind == ShapeKind::Polygon && !c.materialChanged) {
            ReplacePieces(slot);
            continue;
        }
        c.materialChanged = false;
        // Unlike RemoveCollider, this does not call EndPairsOf: pairs stay known across the
        // rebuild, and Step decides after the simulation which of them still touch.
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
    // Written as a negation so that NaN is refused along with zero and negative lengths; the
    // second test catches infinity. The velocities below divide by this value. Pending changes
    // stay queued for the next valid step.
    if (!(seconds > 0) || !Finite(seconds)) return;
    ApplyPendingChanges();

    // Remembers which bodies were driven to a target, as only their velocities are cleared after
    // the step.
    std::vector<uint32_t> moved;
    for (uint32_t i = 0; i < m_bodies.size(); ++i) {
        BodySlot& s = m_bodies[i];
        if (!s.body || !(s.hasMoveTarget || s.hasRotateTarget)) continue;
        // Box2D caps how far a body goes in one step; a target beyond the cap is reached by a jump.
        if (s.hasMoveTarget) {
            const Vector2 delta = s.moveTarget - FromB2(s.body->GetPosition());
            // A velocity, not a jump, lets the body meet what lies in its way. A target 0.5 units
            // off with a 0.02 s step gives 25 units per second, which covers exactly 0.5 in that
            // step if nothing interferes. The 0.99 keeps rounding from reaching Box2D's cap.
            if (delta.magnitude() < b2_maxTranslation * 0.99f)
                s.body->SetLinearVelocity(ToB2(delta / seconds));
            else
                s.body->SetTransform(ToB2(s.moveTarget), s.body->GetAngle());
        }
        if (s.hasRotateTarget) {
            // Whole turns are not taken out of the difference: from 350 to 10 degrees it is -340,
            // not 20, which is past Box2D's default cap of a quarter turn, so the body is set to
            // the angle directly.
            const float delta = s.rotateTarget * Mathf::Deg2Rad - s.body->GetAngle();
            if (std::fabs(delta) < b2_maxRotation * 0.99f)
                s.body->SetAngularVelocity(delta / seconds);
            else
                s.body->SetTransform(s.body->GetPosition(), s.rotateTarget * Mathf::Deg2Rad);
        }
        // SetTransform does not wake a body, and a sleeping one would sit out the step.
        s.body->SetAwake(true);
        moved.push_back(i);
    }

    m_stepping = true;
    m_world->Step(seconds, velocityIterations, positionIterations);
    m_stepping = false;

    for (uint32_t i : moved) {
        BodySlot& s = m_bodies[i];
        if (!s.body) continue;
        // The velocity served only to reach the target; left in place, the body would coast on.
        // Any velocity it had before the move is lost too. Targets last for one step and must be
        // set again for the next.
        if (s.hasMoveTarget) s.body->SetLinearVelocity({0, 0});
        if (s.hasRotateTarget) s.body->SetAngularVelocity(0);
        s.hasMoveTarget = s.hasRotateTarget = false;
    }

    // A pair whose shape was replaced and that touches nothing of the new shape has ended.
    for (uint64_t key : m_pendingExits) {
        auto it = m_pairs.find(key);
        if (it == m_pairs.end() || !it->second.exitPending) continue;
        // The new shape touches the same partner, so the contact carries on with neither Exit nor
        // Enter.
        if (it->second.touching > 0) {
            it->second.exitPending = false;
            continue;
        }
        // Copied because erasing the entry ends the life of what the iterator refers to, and the
        // event still needs both sides.
        const PairState p = it->second;
        m_pairs.erase(it);
        QueueEvent(p.trigger ? ContactEvent::Kind::TriggerExit : ContactEvent::Kind::CollisionExit, p.first, p.second,
                   nullptr);
    }
    m_pendingExits.clear();
}

// --- bodies --------------------------------------------------------------------------------------

BodyHandle PhysicsWorld::CreateBody(const BodyDef& def) {
    if (!Unlocked("CreateBody")) return {};
    if (!Finite(def.position) || !Finite(def.rotation) || !Finite(def.velocity) || !Finite(def.angularVelocity)) {
        Log::Error("physics: CreateBody refused a position, rotation or velocity that is not a number");
        return {};
    }
    uint32_t slot;
    // A freed slot had its generation advanced when its body was destroyed, so old handles to it
    // stay stale after reuse.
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
    // Negative damping would add speed instead of taking it away, so it is raised to zero.
    bd.linearDamping = std::max(def.linearDrag, 0.0f);
    bd.angularDamping = std::max(def.angularDrag, 0.0f);
    bd.fixedRotation = def.fixedRotation;
    bd.bullet = def.bullet;
    // Stored plus one, so that slot 0 differs from Box2D's default user data of 0.
    bd.userData.pointer = uintptr_t(slot) + 1;
    s.body = m_world->CreateBody(&bd);
    s.userData = def.userData;
    s.colliders.clear();
    // A reused slot may still hold a move target from its former body.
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
    // Looked up again because contact callbacks ran during the destruction.
    s = &m_bodies[body.index];
    s->body = nullptr;
    const std::vector<uint32_t> colliders = std::move(s->colliders);
    s->colliders.clear();
    for (uint32_t c : colliders) {
        // Box2D destroyed the fixtures together with the body, so these pointers are only dropped;
        // passing them to Box2D again would touch freed memory.
        m_colliders[c].fixtures.clear();
        // Remaining pairs are ended before the slot is retired, while its generation and user data
        // still belong to this collider.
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

// Gives 0 for a null handle, which is also what a body created without user data returns.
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
    // Setting the type it already has returns early, so the body keeps its contacts.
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
    // Bodies asleep against this one must be woken while the contacts still exist; otherwise they
    // could hang in the air once their support has moved.
    WakeTouching(s->body);
    s->body->SetTransform(ToB2(position), degrees * Mathf::Deg2Rad);
    s->body->SetAwake(true);
}

// Only records the target: the body moves in the next Step, and the last call before it wins.
// SetTransform, by contrast, takes effect at once.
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
    // If a move target is pending, the next Step clears this velocity once the move is done.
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
    // A force acts over the next step, so a lasting push needs a call per step, whereas AddImpulse
    // changes the velocity immediately. The true wakes a sleeping body.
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
    // Disabling drops the body's contacts, so whatever rests on it is woken first.
    if (!enabled) WakeTouching(s->body);
    s->body->SetEnabled(enabled);
}

bool PhysicsWorld::IsBodyEnabled(BodyHandle body) const {
    const BodySlot* s = LiveBody(body);
    return s && s->body->IsEnabled();
}

// --- colliders -----------------------------------------------------------------------------------

ColliderHandle PhysicsWorld::NewCollider(BodyHandle body, ShapeKind kind, const ColliderDef& def) {
    // Claims and fills a slot but makes no fixtures: the caller stores the dimensions first and
    // then builds, since building works from the slot.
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
    // The slot is reset to defaults so nothing of its former collider remains, but the generation
    // has to survive, or old handles could match again.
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
    // A radius that is not finite becomes 0 here, where SetCircle would ignore the call and keep
    // the former radius.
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
    // The collider comes back without fixtures, so it touches nothing until pieces are given to
    // it.
    return NewCollider(body, ShapeKind::Polygon, def);
}

void PhysicsWorld::RemoveCollider(ColliderHandle collider) {
    ColliderSlot* c = LiveCollider(collider);
    if (!c || !Unlocked("RemoveCollider")) return;
    // Fixtures go first, then the pairs end while the slot is still live, and only then is the
    // slot retired and offered for reuse.
    DestroyFixtures(collider.index, false);
    EndPairsOf(collider.index);
    auto& list = m_bodies[c->body].colliders;
    list.erase(std::remove(list.begin(), list.end(), collider.index), list.end());
    c->live = false;
    // An entry for this slot may still wait in m_dirty; the next step then passes over it.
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
    // The slot, its handle and its settings are kept while disabled; only the fixtures and contact
    // pairs go.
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
    // Sends a polygon through the full rebuild at the next step too, rather than the replacement
    // of its pieces.
    c->materialChanged = true;
    MarkDirty(collider.index);
}

void PhysicsWorld::SetCircle(ColliderHandle collider, float radius, Vector2 offset) {
    ColliderSlot* c = LiveCollider(collider);
    // A call for another kind of shape, or with one bad number, is dropped whole, so radius and
    // offset never change separately.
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
    // Applied at the start of the next Step, so several changes made before it cost one rebuild.
    MarkDirty(collider.index);
}

} // namespace engine
