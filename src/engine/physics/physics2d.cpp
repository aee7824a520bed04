#include "engine/physics/physics2d.hpp"

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/collision2d.hpp"
#include "engine/physics/rigidbody2d.hpp"

namespace engine {
namespace {

struct State {
    std::unique_ptr<PhysicsWorld> world;
    uint32_t serial = 1;
    bool hooked = false;
    uint64_t nextColliderId = 0;
    std::unordered_map<uint64_t, Ref<Collider2D>> colliders;
    std::vector<Ref<Collider2D>> trackedColliders;
    std::vector<Ref<Rigidbody2D>> trackedBodies;
};

State& S() {
    static State* s = new State(); // outlives every object, like the frame loop's world
    return *s;
}

template <class T> void Compact(std::vector<Ref<T>>& v) {
    std::erase_if(v, [](const Ref<T>& r) { return !r; });
}

// Every live component of the object gets the notification; a handler may destroy the object or
// add components, so the list is copied first and each entry checked before its call.
template <class F> void Notify(GameObject* obj, F&& call) {
    if (!obj || obj->IsDestroyed()) return;
    std::vector<std::shared_ptr<Component>> components = obj->components();
    for (auto& c : components)
        if (!c->IsDestroyed() && !obj->IsDestroyed()) call(*c);
}

// A collider's notifications go to its own object and, when it moves with a body on another
// object, to that object as well.
template <class F> void NotifySide(Collider2D& self, F&& call) {
    GameObject* own = &self.gameObject();
    Rigidbody2D* rb = self.attachedRigidbody();
    GameObject* bodyObject = rb ? &rb->gameObject() : nullptr;
    Notify(own, call);
    if (bodyObject && bodyObject != own) Notify(bodyObject, call);
}

void Deliver(const ContactEvent& e) {
    Ref<Collider2D> a = Physics2D::FindCollider(e.colliderUserDataA);
    Ref<Collider2D> b = Physics2D::FindCollider(e.colliderUserDataB);
    // A side that no longer exists can neither be told nor be named to the other.
    if (!a || !b) return;
    const bool enter = e.isEnter();
    if (e.isTrigger()) {
        NotifySide(*a, [&](Component& c) {
            if (!b) return;
            if (enter)
                c.OnTriggerEnter2D(*b);
            else
                c.OnTriggerExit2D(*b);
        });
        if (!a || !b) return;
        NotifySide(*b, [&](Component& c) {
            if (!a) return;
            if (enter)
                c.OnTriggerEnter2D(*a);
            else
                c.OnTriggerExit2D(*a);
        });
        return;
    }
    auto collisionFor = [&](Collider2D& self, Collider2D& other, bool selfIsA) {
        Collision2D col;
        col.collider = &other;
        col.rigidbody = other.attachedRigidbody();
        col.gameObject = &other.gameObject();
        col.transform = &other.transform();
        col.otherCollider = &self;
        col.otherRigidbody = self.attachedRigidbody();
        col.point = e.point;
        // The event's normal points from A to B, its relative velocity is B's relative to A.
        col.normal = selfIsA ? -e.normal : e.normal;
        col.relativeVelocity = selfIsA ? e.relativeVelocity : -e.relativeVelocity;
        return col;
    };
    NotifySide(*a, [&](Component& c) {
        if (!a || !b) return;
        Collision2D col = collisionFor(*a, *b, true);
        if (enter)
            c.OnCollisionEnter2D(col);
        else
            c.OnCollisionExit2D(col);
    });
    if (!a || !b) return;
    NotifySide(*b, [&](Component& c) {
        if (!a || !b) return;
        Collision2D col = collisionFor(*b, *a, false);
        if (enter)
            c.OnCollisionEnter2D(col);
        else
            c.OnCollisionExit2D(col);
    });
}

void Hook() {
    State& s = S();
    if (s.hooked) return;
    s.hooked = true;
    World::Get().onFixedStep.Subscribe([](float seconds) { Physics2D::Simulate(seconds); });
    // A world reset ends every object; their bodies go with a fresh physics world.
    World::Get().onReset.Subscribe([] { Physics2D::Reset(); });
    // Bodies belong to their scene: once the old scene's objects are gone, start afresh.
    World::Get().onSceneUnloaded.Subscribe([](int) {
        if (S().world && S().world->bodyCount() == 0) Physics2D::Reset();
    });
}

} // namespace

PhysicsWorld& Physics2D::world() {
    State& s = S();
    if (!s.world) s.world = std::make_unique<PhysicsWorld>();
    Hook();
    return *s.world;
}

uint32_t Physics2D::worldSerial() { return S().serial; }

void Physics2D::Reset() {
    State& s = S();
    s.world = std::make_unique<PhysicsWorld>();
    ++s.serial;
    s.trackedBodies.clear();
    s.trackedColliders.clear();
}

uint64_t Physics2D::Register(Collider2D* collider) {
    State& s = S();
    const uint64_t id = ++s.nextColliderId;
    s.colliders[id] = collider;
    return id;
}

void Physics2D::Forget(uint64_t colliderId) { S().colliders.erase(colliderId); }

Collider2D* Physics2D::FindCollider(uint64_t colliderId) {
    State& s = S();
    auto it = s.colliders.find(colliderId);
    return it == s.colliders.end() ? nullptr : it->second.get();
}

void Physics2D::Track(Collider2D* collider) { S().trackedColliders.push_back(collider); }
void Physics2D::Track(Rigidbody2D* body) { S().trackedBodies.push_back(body); }

void Physics2D::Simulate(float seconds) {
    State& s = S();
    PhysicsWorld& w = world();
    Compact(s.trackedBodies);
    Compact(s.trackedColliders);
    // Bodies first, so that colliders measure their place against where the bodies now are.
    for (size_t i = 0; i < s.trackedBodies.size(); ++i)
        if (Rigidbody2D* rb = s.trackedBodies[i].get()) rb->SyncBeforeStep(w);
    for (size_t i = 0; i < s.trackedColliders.size(); ++i)
        if (Collider2D* c = s.trackedColliders[i].get()) c->SyncBeforeStep(w);
    w.Step(seconds);
    for (size_t i = 0; i < s.trackedBodies.size(); ++i)
        if (Rigidbody2D* rb = s.trackedBodies[i].get()) rb->SyncAfterStep(w);
    w.DeliverEvents(Deliver);
}

} // namespace engine
