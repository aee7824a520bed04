/*
 * Runs the object world: who is alive, which callbacks a component gets and when, its tasks, and
 * scene changes. `Step` plays one frame in a fixed order: clock, pending `Start` calls, fixed
 * steps, `Update`, tasks, `LateUpdate`, queued destruction and last a requested scene load. Newly
 * attached or activated components pass through `WakeComponent`, at once or, during a `Build`,
 * when the outermost build ends. Roots are owned here, while the component, start and destroy
 * queues hold weak pointers that are checked before use. Callbacks may change these lists, so
 * loops go by index, work on a copy or delay removal.
 */
#include "engine/core/world.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"

namespace engine {

// One started task. `dead` marks an entry whose frame is gone; the entry itself stays in `m_tasks`
// until the sweep in `TickTasks`, so stopping a task does not shift the indices of a loop in
// progress.
struct World::TaskEntry {
    int id = 0;
    std::weak_ptr<Object> owner;
    const Component* ownerRaw = nullptr;
    std::vector<Ref<Object>> boundTo;
    Task::Handle root;
    std::string method;
    bool stopsWhenInactive = true;
    bool isInvoke = false;
    bool running = false;
    bool stopRequested = false;
    bool dead = false;

    bool BoundAlive() const {
        for (const auto& r : boundTo)
            if (!r) return false;
        return true;
    }
    void Kill() {
        // Destroying the root frame also frees awaited tasks, which live as temporaries inside the
        // frame that awaits them. The coroutine must be suspended at this point.
        if (root) root.destroy();
        root = {};
        dead = true;
    }
};

World::World() = default;
World::~World() = default;

World& World::Get() {
    static World* world = new World(); // never destroyed: objects may outlive static teardown order
    return *world;
}

void World::Reset() {
    World& w = Get();
    // Listeners run first, while the objects and tasks still exist.
    w.onReset.Invoke();
    w.m_resetting = true;
    while (!w.m_roots.empty()) w.DestroyNow(w.m_roots.back().get());
    // An entry does not free its coroutine frame when it is deleted, so each one is killed before
    // the list is cleared.
    for (auto& t : w.m_tasks) t->Kill();
    w.m_tasks.clear();
    w.m_components.clear();
    w.m_startQueue.clear();
    w.m_deferredWake.clear();
    w.m_destroyQueue.clear();
    w.m_buildDepth = 0;
    w.m_activeScene = -1;
    w.m_pendingScene = -1;
    w.m_fixedAccumulator = 0;
    w.m_resetting = false;
    Time::Reset();
}

template <class F> void World::ForEachLive(F&& f) {
    // The count is fixed up front: a component attached by a callback waits for the next pass. The
    // locked pointer keeps the current one alive through its own callback.
    const size_t n = m_components.size();
    for (size_t i = 0; i < n; ++i) {
        auto sp = m_components[i].lock();
        if (!sp || sp->IsDestroyed()) continue;
        auto* c = static_cast<Component*>(sp.get());
        if (c->m_started && c->isActiveAndEnabled()) f(*c);
    }
}

void World::Step(float unscaledSeconds) {
    Time::Advance(unscaledSeconds);

    // Start runs before a component's first frame; one started now may add more.
    for (size_t i = 0; i < m_startQueue.size(); ++i) {
        auto sp = m_startQueue[i].lock();
        if (!sp) continue;
        auto* c = static_cast<Component*>(sp.get());
        // Cleared before the checks, so a component that is inactive now can be queued again when
        // it next wakes.
        c->m_inStartQueue = false;
        if (c->IsDestroyed() || c->m_started || !c->isActiveAndEnabled()) continue;
        c->m_started = true;
        c->Start();
    }
    m_startQueue.clear();

    onFrameStart.Invoke();

    m_fixedAccumulator += Time::deltaTime;
    // Spends the frame's scaled time in whole steps and carries the rest over: 0.05 s at a step of
    // 0.02 runs two steps and keeps 0.01. The slack accepts a sum that rounding left just below a
    // full step.
    while (m_fixedAccumulator + 1e-6f >= Time::fixedDeltaTime) {
        m_fixedAccumulator -= Time::fixedDeltaTime;
        ForEachLive([](Component& c) { c.FixedUpdate(); });
        onFixedStep.Invoke(Time::fixedDeltaTime);
    }

    ForEachLive([](Component& c) { c.Update(); });
    TickTasks();
    onSystemsUpdate.Invoke(Time::deltaTime);
    ForEachLive([](Component& c) { c.LateUpdate(); });

    // Objects queued during the frame still got their `LateUpdate`; expired component entries are
    // dropped only after this.
    ProcessDestroys();
    std::erase_if(m_components, [](const std::weak_ptr<Object>& w) { return w.expired(); });
    if (m_pendingScene >= 0) {
        // The request is cleared before building, so a `LoadScene` made by the builder or by a
        // woken component is kept for the next frame.
        int index = std::exchange(m_pendingScene, -1);
        UnloadAndBuild(index);
    }
}

// Runs a builder with waking held back, so `Awake` sees the finished tree and not a half-built
// one. Builds may nest; only the outermost wakes the collected components.
void World::Build(const std::function<void()>& fn) {
    ++m_buildDepth;
    try {
        fn();
    } catch (...) {
        // A builder that fails (a broken content file) leaves no half-woken scene behind.
        if (--m_buildDepth == 0) m_deferredWake.clear();
        throw;
    }
    if (--m_buildDepth > 0) return;
    std::vector<Component*> wake;
    // Taken out of the member first, because an `Awake` may start another `Build` that fills and
    // empties `m_deferredWake` itself.
    wake.swap(m_deferredWake);
    for (Component* c : wake) WakeComponent(c);
}

void World::RegisterScene(int buildIndex, std::string name, SceneBuilder builder) {
    if (buildIndex < 0) return;
    // Registering index 4 in a list of two grows it to five; slots 2 and 3 have no builder, and
    // loading them is refused.
    if (size_t(buildIndex) >= m_scenes.size()) m_scenes.resize(size_t(buildIndex) + 1);
    m_scenes[size_t(buildIndex)] = {std::move(name), std::move(builder)};
}

void World::LoadScene(int buildIndex) {
    if (buildIndex < 0 || size_t(buildIndex) >= m_scenes.size() || !m_scenes[size_t(buildIndex)].builder) {
        Log::Error("scene " + std::to_string(buildIndex) + " is not in the build");
        return;
    }
    // Only noted here and carried out at the end of `Step`, so the last request of a frame wins.
    m_pendingScene = buildIndex;
}

void World::LoadSceneImmediate(int buildIndex) {
    if (buildIndex < 0 || size_t(buildIndex) >= m_scenes.size() || !m_scenes[size_t(buildIndex)].builder) {
        Log::Error("scene " + std::to_string(buildIndex) + " is not in the build");
        return;
    }
    // An earlier delayed request is dropped, or it would replace this scene at the end of the
    // frame.
    m_pendingScene = -1;
    UnloadAndBuild(buildIndex);
}

std::string World::activeSceneName() const {
    if (m_activeScene < 0 || size_t(m_activeScene) >= m_scenes.size()) return {};
    return m_scenes[size_t(m_activeScene)].name;
}

void World::UnloadAndBuild(int index) {
    // Collected first, because `DestroyNow` removes entries from `m_roots`.
    std::vector<GameObject*> doomed;
    for (auto& r : m_roots)
        if (!r->survivesSceneLoad()) doomed.push_back(r.get());
    for (GameObject* g : doomed) DestroyNow(g);
    int old = m_activeScene;
    // Listeners get the old index, -1 if no scene was loaded since a reset, when its objects are
    // already destroyed.
    onSceneUnloaded.Invoke(old);
    m_activeScene = index;
    SceneBuilder builder = m_scenes[size_t(index)].builder; // a builder may register scenes
    Build(builder);
    onSceneLoaded.Invoke(index);
}

size_t World::objectCount() const {
    std::function<size_t(const GameObject&)> count = [&](const GameObject& o) {
        size_t n = 1;
        for (Transform* c : o.transform().children()) n += count(c->gameObject());
        return n;
    };
    size_t n = 0;
    for (auto& r : m_roots) n += count(*r);
    return n;
}

size_t World::runningTaskCount() const {
    size_t n = 0;
    for (auto& t : m_tasks)
        if (!t->dead) ++n;
    return n;
}

void World::AddRoot(std::shared_ptr<GameObject> obj) {
    if (!obj) return;
    // Objects that have a parent, and roots already listed, are ignored, so a parent link must be
    // cleared before this call.
    if (!obj->m_transform.m_parent && std::find(m_roots.begin(), m_roots.end(), obj) == m_roots.end()) {
        m_roots.push_back(std::move(obj));
    }
}

// Hands the owning pointer to the caller; if the caller drops it and nobody else holds one, the
// object is freed.
std::shared_ptr<GameObject> World::DetachRoot(GameObject* obj) {
    auto it = std::find_if(m_roots.begin(), m_roots.end(), [&](auto& r) { return r.get() == obj; });
    if (it == m_roots.end()) return nullptr;
    auto sp = *it;
    m_roots.erase(it);
    return sp;
}

void World::OnComponentAttached(Component* c) {
    m_components.push_back(c->weak_from_this());
    if (m_buildDepth > 0) {
        m_deferredWake.push_back(c);
        return;
    }
    WakeComponent(c);
}

// Brings a component as far as its state allows and may be called repeatedly, since the flags let
// each step happen once. One attached disabled gets `Awake` now, but `OnEnable` and its place in
// the start queue only once it is enabled.
void World::WakeComponent(Component* c) {
    if (!c || c->IsDestroyed() || !c->m_owner->activeInHierarchy()) return;
    auto keep = c->shared_from_this(); // Awake may destroy its own object
    if (!c->m_awoken) {
        c->m_awoken = true;
        c->Awake();
        if (c->IsDestroyed() || !c->m_owner->activeInHierarchy()) return;
    }
    if (c->m_enabled && !c->m_enableNotified) {
        // Set before the call, so an `OnEnable` that enables the component again does not notify
        // twice.
        c->m_enableNotified = true;
        c->OnEnable();
    }
    if (!c->m_started && !c->m_inStartQueue && c->m_enabled) {
        c->m_inStartQueue = true;
        m_startQueue.push_back(keep);
    }
}

namespace {
void Collect(GameObject& o, std::vector<std::shared_ptr<Component>>& out) {
    for (auto& c : o.components()) out.push_back(c);
    for (Transform* ch : o.transform().children()) Collect(ch->gameObject(), out);
}
} // namespace

// Lends out one list per nesting depth, since a callback may activate or deactivate other objects
// while the outer list is still being walked. Callers keep the reference across such nested calls,
// so adding a list must not move those already lent. Each call needs a matching `EndNotice`,
// innermost first.
std::vector<std::shared_ptr<Component>>& World::BeginNotice() {
    if (m_noticeDepth == m_noticeLists.size()) m_noticeLists.emplace_back();
    auto& list = m_noticeLists[m_noticeDepth++];
    list.clear();
    return list;
}

void World::EndNotice() {
    // Lets go of the components but leaves the list in place for the next notice at this depth.
    m_noticeLists[--m_noticeDepth].clear();
}

void World::NotifyActivation(GameObject& obj) {
    auto& comps = BeginNotice();
    Collect(obj, comps);
    for (auto& c : comps) {
        if (m_buildDepth > 0) m_deferredWake.push_back(c.get());
        else WakeComponent(c.get());
    }
    EndNotice();
}

void World::NotifyDeactivation(GameObject& obj) {
    auto& comps = BeginNotice();
    Collect(obj, comps);
    for (auto& c : comps) {
        // An earlier callback in this loop may have destroyed the component or made its object
        // active again.
        if (c->IsDestroyed() || c->m_owner->activeInHierarchy()) continue;
        // Ordinary tasks end here, while invokes carry on with the object inactive.
        StopTasksOf(c.get(), false);
        if (c->m_enableNotified) {
            c->m_enableNotified = false;
            c->OnDisable();
        }
    }
    EndNotice();
}

void World::ApplyEnabled(Component* c, bool enabled) {
    c->m_enabled = enabled;
    // On an inactive object only the flag changes; `WakeComponent` acts on it at the next
    // activation.
    if (!c->m_owner->activeInHierarchy()) return;
    if (enabled) {
        WakeComponent(c);
    } else if (c->m_enableNotified) {
        c->m_enableNotified = false;
        c->OnDisable();
    }
}

void World::QueueDestroy(GameObject* obj) {
    if (obj->IsDestroyed() || obj->m_pendingDestroy) return;
    obj->m_pendingDestroy = true;
    m_destroyQueue.push_back(obj->weak_from_this());
}

void World::QueueDestroy(Component* c) {
    if (c->IsDestroyed()) return;
    // Queuing a component twice is harmless, because `ProcessDestroys` skips what is already
    // destroyed.
    m_destroyQueue.push_back(c->weak_from_this());
}

void World::ProcessDestroys() {
    // The size is read anew each round, so whatever an `OnDestroy` queues is destroyed in the same
    // pass.
    for (size_t i = 0; i < m_destroyQueue.size(); ++i) {
        auto sp = m_destroyQueue[i].lock();
        if (!sp || sp->IsDestroyed()) continue;
        if (auto* g = dynamic_cast<GameObject*>(sp.get())) DestroyNow(g);
        else if (auto* c = dynamic_cast<Component*>(sp.get())) DestroyComponentNow(c);
    }
    m_destroyQueue.clear();
}

void World::DestroyComponentNow(Component* c) {
    if (c->IsDestroyed()) return;
    auto keep = c->shared_from_this();
    StopTasksOf(c, true);
    if (c->m_enableNotified) {
        c->m_enableNotified = false;
        c->OnDisable();
    }
    // `OnDestroy` is the counterpart of `Awake`; a component that was never active gets neither.
    if (c->m_awoken) c->OnDestroy();
    // Repeated for tasks that `OnDisable` or `OnDestroy` started.
    StopTasksOf(c, true);
    c->m_destroyed = true;
    auto& v = c->m_owner->m_components;
    std::erase_if(v, [&](auto& p) { return p.get() == c; });
}

// Destroys an object with everything below it. Every component is disabled before the first
// `OnDestroy` runs, and the objects are marked and unlinked only afterwards, so the callbacks
// still find the tree in place. Memory goes with the last shared pointer.
void World::DestroyNow(GameObject* obj) {
    if (!obj || obj->IsDestroyed()) return;
    auto keep = obj->shared_from_this();
    std::vector<std::shared_ptr<Component>> comps;
    Collect(*obj, comps);
    for (auto& c : comps) {
        if (c->IsDestroyed()) continue;
        StopTasksOf(c.get(), true);
        if (c->m_enableNotified) {
            c->m_enableNotified = false;
            c->OnDisable();
        }
    }
    for (auto& c : comps) {
        if (c->IsDestroyed()) continue;
        if (c->m_awoken) c->OnDestroy();
        StopTasksOf(c.get(), true); // OnDestroy may have started something
        c->m_destroyed = true;
    }
    std::function<void(GameObject&)> mark = [&](GameObject& o) {
        o.m_destroyed = true;
        for (Transform* ch : o.m_transform.m_children) mark(ch->gameObject());
    };
    mark(*obj);
    if (Transform* p = obj->m_transform.m_parent) {
        std::erase(p->m_children, &obj->m_transform);
        std::erase_if(p->m_owner->m_ownedChildren, [&](auto& o) { return o.get() == obj; });
        obj->m_transform.m_parent = nullptr;
    } else {
        DetachRoot(obj);
    }
}

int World::StartTask(Component* owner, Task task, std::string method, bool stopsWhenInactive,
                     std::vector<Ref<Object>> boundTo) {
    // On each refusal the `Task` parameter still owns the frame and frees it on return.
    if (!owner || owner->IsDestroyed() || !task.valid()) return 0;
    for (const auto& r : boundTo)
        if (!r) return 0;
    if (stopsWhenInactive && !owner->m_owner->activeInHierarchy()) {
        Log::Warning("task not started: \"" + owner->m_owner->name + "\" is inactive");
        return 0;
    }
    auto e = std::make_unique<TaskEntry>();
    e->id = ++m_nextTaskId;
    e->owner = owner->weak_from_this();
    e->ownerRaw = owner;
    e->boundTo = std::move(boundTo);
    // From here the entry owns the frame, and `Kill` has to free it.
    e->root = task.release();
    e->method = std::move(method);
    // A method name is what makes a task an invoke; other tasks leave it empty.
    e->isInvoke = !e->method.empty();
    e->stopsWhenInactive = stopsWhenInactive;
    // Stays valid if the first run starts more tasks: `m_tasks` may then move its pointers, but
    // not the entries they point to.
    TaskEntry& ref = *e;
    m_tasks.push_back(std::move(e));
    int id = ref.id;
    ResumeEntry(ref); // a task runs at once up to its first wait
    return id;
}

// Resumes the innermost awaited task, the one suspended at a wait. If that finishes, its final
// awaiter passes control to the task awaiting it within the same `resume` call.
void World::ResumeEntry(TaskEntry& e) {
    Task::Handle leaf = e.root;
    while (leaf.promise().child) leaf = leaf.promise().child;
    e.running = true;
    leaf.resume();
    e.running = false;
    if (e.dead) return;
    if (e.root.done()) {
        // An error that reaches the root task is logged and ends that task alone; the frame loop
        // goes on.
        if (auto err = e.root.promise().error) {
            try {
                std::rethrow_exception(err);
            } catch (const std::exception& ex) {
                Log::Error(std::string("task stopped by an error: ") + ex.what());
            } catch (...) {
                Log::Error("task stopped by an unknown error");
            }
        }
        e.Kill();
    } else if (e.stopRequested) {
        // Carries out a stop requested while the task was running, now that it is suspended.
        e.Kill();
    }
}

void World::TickTasks() {
    // Tasks started during this tick have already run to their first wait and are first checked in
    // the next one.
    const size_t n = m_tasks.size();
    for (size_t i = 0; i < n; ++i) {
        TaskEntry& e = *m_tasks[i];
        if (e.dead) continue;
        auto owner = e.owner.lock();
        if (!owner || owner->IsDestroyed() || !e.BoundAlive()) {
            e.Kill();
            continue;
        }
        Task::Handle leaf = e.root;
        while (leaf.promise().child) leaf = leaf.promise().child;
        if (leaf.promise().wait.Ready()) ResumeEntry(e);
    }
    std::erase_if(m_tasks, [](const std::unique_ptr<TaskEntry>& e) { return e->dead; });
}

void World::StopTask(int id) {
    for (auto& e : m_tasks) {
        if (e->id != id || e->dead) continue;
        // A frame cannot be destroyed while it executes, so a task that stops itself runs on to
        // its next wait and is killed by `ResumeEntry`.
        if (e->running) e->stopRequested = true;
        else e->Kill();
    }
}

// Stops the owner's tasks that pass the filters: `invokesToo` false spares invokes, `onlyInvokes`
// spares everything else, and a null `method` matches any name.
void World::StopTasksOf(const Component* owner, bool invokesToo, const std::string* method, bool onlyInvokes) {
    for (auto& e : m_tasks) {
        if (e->dead || e->ownerRaw != owner) continue;
        if (e->isInvoke && !invokesToo) continue;
        if (!e->isInvoke && onlyInvokes) continue;
        if (method && e->method != *method) continue;
        if (e->running) e->stopRequested = true;
        else e->Kill();
    }
}

// An invoke still counts while its own method is running, since it is not dead until it has
// finished.
bool World::HasInvoke(const Component* owner, std::string_view method) const {
    for (auto& e : m_tasks)
        if (!e->dead && e->isInvoke && e->ownerRaw == owner && e->method == method) return true;
    return false;
}

} // namespace engine
