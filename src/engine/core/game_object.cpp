/*
 * Builds, searches, switches and destroys scene objects, and lets components start timed work.
 * Creation gives the owning pointer to the parent's owned list or, for a root, to the world, while
 * transforms link the hierarchy through plain pointers. Changes of activity, destruction and tasks
 * are checked here and then passed to World, which carries them out. Name and tag searches start
 * at the world's roots and walk down through the transforms.
 */
#include "engine/core/game_object.hpp"

#include <functional>

#include "engine/core/world.hpp"

namespace engine {

GameObject::GameObject(std::string n) : name(std::move(n)), m_transform(*this) {}
GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name, Transform* parent) {
    auto obj = std::make_shared<GameObject>(std::move(name));
    // Taken before the shared pointer is moved away below; the move transfers ownership but not
    // the object, so the reference stays good for the return.
    GameObject& ref = *obj;
    if (parent) {
        ref.m_transform.m_parent = parent;
        ref.m_transform.isRect = parent->isRect;
        // This entry is a plain pointer and keeps nothing alive; the next line stores the owning
        // one, so a child needs both.
        parent->m_children.push_back(&ref.m_transform);
        parent->m_owner->m_ownedChildren.push_back(std::move(obj));
    } else {
        World::Get().AddRoot(std::move(obj));
    }
    return ref;
}

// The object's own flag and those of its ancestors must all be on: in A/B/C with A switched off, C
// gives false here although its activeSelf() is still true.
bool GameObject::activeInHierarchy() const {
    if (m_destroyed) return false;
    for (const Transform* t = &m_transform; t; t = t->m_parent)
        if (!t->m_owner->m_activeSelf) return false;
    return true;
}

// Compares activeInHierarchy() before and after the flag changes, so the world hears only of a
// real change. Under an inactive parent both are false and just the flag is stored.
void GameObject::SetActive(bool active) {
    if (m_destroyed || active == m_activeSelf) return;
    bool was = activeInHierarchy();
    m_activeSelf = active;
    bool now = activeInHierarchy();
    if (was && !now) World::Get().NotifyDeactivation(*this);
    if (!was && now) World::Get().NotifyActivation(*this);
}

void GameObject::Attach(std::shared_ptr<Component> c) {
    // Set before the world is told, because the component's transform(), name() and GetComponent()
    // all read through m_owner.
    c->m_owner = this;
    Component* raw = c.get();
    m_components.push_back(std::move(c));
    World::Get().OnComponentAttached(raw);
}

namespace {
template <class F> GameObject* Search(F&& match) {
    // Depth-first, a parent before its children, and the first match ends the walk. It is a
    // std::function because the lambda has to call itself by name.
    std::function<GameObject*(GameObject&)> walk = [&](GameObject& o) -> GameObject* {
        // Returning here skips the whole subtree, not just this object.
        if (o.IsDestroyed()) return nullptr;
        if (match(o)) return &o;
        for (Transform* c : o.transform().children())
            if (GameObject* g = walk(c->gameObject())) return g;
        return nullptr;
    };
    for (auto& r : World::Get().roots())
        if (GameObject* g = walk(*r)) return g;
    return nullptr;
}
} // namespace

GameObject* GameObject::Find(std::string_view n) {
    // The active test is part of the match, so an inactive object does not hide an active one of
    // the same name further on.
    return Search([&](GameObject& o) { return o.name == n && o.activeInHierarchy(); });
}

GameObject* GameObject::FindAnywhere(std::string_view nameOrPath) {
    auto slash = nameOrPath.find('/');
    if (slash == std::string_view::npos) return Search([&](GameObject& o) { return o.name == nameOrPath; });
    std::string_view head = nameOrPath.substr(0, slash);
    // "a/b/c" splits into the root name "a" and the rest "b/c". The loop goes on after a failed
    // lookup, so a second root called "a" gets its turn.
    for (auto& r : World::Get().roots()) {
        if (r->IsDestroyed() || r->name != head) continue;
        if (Transform* t = r->transform().Find(nameOrPath.substr(slash + 1))) return &t->gameObject();
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view t) {
    return Search([&](GameObject& o) { return o.tag == t && o.activeInHierarchy(); });
}

std::string GameObject::Path() const {
    std::string p = name;
    // Climbs and prepends: for C under B under A, p goes from "C" to "B/C" to "A/B/C".
    for (const Transform* t = m_transform.m_parent; t; t = t->m_parent) p = t->m_owner->name + "/" + p;
    return p;
}

void GameObject::Destroy(GameObject* obj) {
    if (obj) World::Get().QueueDestroy(obj);
}
void GameObject::Destroy(Component* c) {
    if (c) World::Get().QueueDestroy(c);
}
void GameObject::DestroyImmediate(GameObject* obj) {
    if (obj) World::Get().DestroyNow(obj);
}
void GameObject::DontDestroyOnLoad(GameObject* obj) {
    if (!obj) return;
    // Only whole trees survive; a child marks its root.
    obj->transform().root()->gameObject().m_dontDestroy = true;
}

Component::~Component() = default;

// Needs an attached component: m_owner is followed directly, and Attach is what sets it.
Transform& Component::transform() const { return m_owner->transform(); }
const std::string& Component::name() const { return m_owner->name; }

// Setting the current value again does nothing. The flag is not written here; the world gets the
// wanted value and applies it.
void Component::SetEnabled(bool enabled) {
    if (m_enabled == enabled || IsDestroyed()) return;
    World::Get().ApplyEnabled(this, enabled);
}

bool Component::isActiveAndEnabled() const {
    // The owner is tested too, so a component not yet attached reads as inactive.
    return !IsDestroyed() && m_enabled && m_owner && m_owner->activeInHierarchy();
}

Coroutine Component::StartCoroutine(Task task) {
    // Coroutines pass an empty name, whereas Invoke passes the method name by which CancelInvoke
    // and IsInvoking find the task later.
    return Coroutine{World::Get().StartTask(this, std::move(task), {}, true)};
}
Coroutine Component::StartCoroutine(Task task, std::initializer_list<Ref<Object>> boundTo) {
    return Coroutine{World::Get().StartTask(this, std::move(task), {}, true, std::vector<Ref<Object>>(boundTo))};
}
void Component::StopCoroutine(Coroutine c) {
    if (c.id) World::Get().StopTask(c.id);
}
void Component::StopAllCoroutines() { World::Get().StopTasksOf(this, false); }

namespace {
// The callable is taken by value, so it is moved into the coroutine frame and outlives the wait; a
// reference could dangle by then.
Task InvokeAfter(float delay, std::function<void()> call) {
    co_await WaitForSeconds{delay};
    call();
}
Task InvokeEvery(float delay, float repeat, std::function<void()> call) {
    co_await WaitForSeconds{delay};
    // No exit of its own, so it repeats until the task is stopped. A delay of 2 and a repeat of
    // 0.5 aim at calls around 2, 2.5 and 3 seconds.
    for (;;) {
        call();
        co_await WaitForSeconds{repeat};
    }
}
} // namespace

void Component::Invoke(std::string method, float delaySeconds, std::function<void()> call) {
    World::Get().StartTask(this, InvokeAfter(delaySeconds, std::move(call)), std::move(method), false);
}
void Component::InvokeRepeating(std::string method, float delaySeconds, float repeatSeconds,
                                std::function<void()> call) {
    World::Get().StartTask(this, InvokeEvery(delaySeconds, repeatSeconds, std::move(call)), std::move(method), false);
}
void Component::CancelInvoke(std::string_view method) {
    // A named copy gives StopTasksOf a std::string to point at for the length of the call; the
    // overload without a name passes null instead.
    std::string m(method);
    World::Get().StopTasksOf(this, true, &m, true);
}
void Component::CancelInvoke() { World::Get().StopTasksOf(this, true, nullptr, true); }
bool Component::IsInvoking(std::string_view method) const { return World::Get().HasInvoke(this, method); }

} // namespace engine
