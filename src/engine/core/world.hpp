#pragma once
#include <functional>
#include <memory>
#include <string>
#include <deque>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/object.hpp"
#include "engine/core/task.hpp"

namespace engine {

class GameObject;
class Component;

/// Builds the objects of one scene.
using SceneBuilder = std::function<void()>;

/// The running game: every object, the frame loop's order of notifications, tasks, destruction
/// at the end of the frame and scene loading by build index.
class World {
public:
    static World& Get();
    /// Destroys every object (survivors too) and starts empty; the clock restarts.
    static void Reset();

    /// One frame: Start for new components, fixed steps, Update, tasks, systems, LateUpdate,
    /// then destruction and a pending scene load. `unscaledSeconds` is the frame's length.
    void Step(float unscaledSeconds);

    /// Runs fn with Awake/OnEnable of everything it creates held back until it returns, then
    /// delivered in creation order (a scene build, or a prefab made of several objects).
    void Build(const std::function<void()>& fn);

    // Scene registry and loading.
    void RegisterScene(int buildIndex, std::string name, SceneBuilder builder);
    /// Loads at the end of the current frame.
    void LoadScene(int buildIndex);
    /// Loads now (start-up and tests).
    void LoadSceneImmediate(int buildIndex);
    int activeSceneIndex() const { return m_activeScene; }
    std::string activeSceneName() const;
    bool sceneLoadPending() const { return m_pendingScene >= 0; }

    /// Raised at the start of Reset, before any object is destroyed (systems drop their state).
    Event<> onReset;
    /// Raised each frame after Start calls, before fixed steps and Update (input is handled here).
    Event<> onFrameStart;
    /// Raised per fixed step after components' FixedUpdate (physics steps here), seconds.
    Event<float> onFixedStep;
    /// Raised each frame after Update and tasks (tweens, particles).
    Event<float> onSystemsUpdate;
    /// Raised after a scene's objects were destroyed, before the next is built.
    Event<int> onSceneUnloaded;
    /// Raised after a scene was built and woken.
    Event<int> onSceneLoaded;

    /// Root objects in creation order (the hierarchy's top level).
    const std::vector<std::shared_ptr<GameObject>>& roots() const { return m_roots; }
    size_t objectCount() const;
    size_t runningTaskCount() const;

    // Used by GameObject and Component.
    void AddRoot(std::shared_ptr<GameObject> obj);
    std::shared_ptr<GameObject> DetachRoot(GameObject* obj);
    void OnComponentAttached(Component* c);
    void NotifyActivation(GameObject& obj);
    void NotifyDeactivation(GameObject& obj);
    void ApplyEnabled(Component* c, bool enabled);
    void QueueDestroy(GameObject* obj);
    void QueueDestroy(Component* c);
    void DestroyNow(GameObject* obj);
    void DestroyComponentNow(Component* c);

    int StartTask(Component* owner, Task task, std::string method, bool stopsWhenInactive,
                  std::vector<Ref<Object>> boundTo = {});
    void StopTask(int id);
    void StopTasksOf(const Component* owner, bool invokesToo, const std::string* method = nullptr, bool onlyInvokes = false);
    bool HasInvoke(const Component* owner, std::string_view method) const;

private:
    World();
    ~World();
    struct TaskEntry;
    void WakeComponent(Component* c);
    void TickTasks();
    void ResumeEntry(TaskEntry& e);
    void ProcessDestroys();
    void UnloadAndBuild(int index);
    template <class F> void ForEachLive(F&& f);

    std::vector<std::shared_ptr<GameObject>> m_roots;
    std::vector<std::weak_ptr<Object>> m_components; // creation order, for the per-frame calls
    // Weak, so a component destroyed before its first frame (a scene load in the frame it was
    // woken) is skipped rather than followed.
    std::vector<std::weak_ptr<Object>> m_startQueue;
    std::vector<Component*> m_deferredWake;
    // Component lists of activation and deactivation notices, kept between calls so that showing
    // and hiding objects does not allocate; one list per nesting level (a notice can show or hide
    // another object), in a deque so that a deeper level never moves a shallower one.
    std::deque<std::vector<std::shared_ptr<Component>>> m_noticeLists;
    size_t m_noticeDepth = 0;
    std::vector<std::shared_ptr<Component>>& BeginNotice();
    void EndNotice();
    int m_buildDepth = 0;
    std::vector<std::weak_ptr<Object>> m_destroyQueue;
    std::vector<std::unique_ptr<TaskEntry>> m_tasks;
    int m_nextTaskId = 0;
    int m_runningTask = 0;
    struct SceneInfo {
        std::string name;
        SceneBuilder builder;
    };
    std::vector<SceneInfo> m_scenes;
    int m_activeScene = -1;
    int m_pendingScene = -1;
    float m_fixedAccumulator = 0;
    bool m_resetting = false;
};

} // namespace engine
