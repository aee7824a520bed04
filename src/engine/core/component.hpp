#pragma once
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/object.hpp"
#include "engine/core/task.hpp"

namespace engine {

class GameObject;
class Transform;
struct PointerEventData;
struct Collision2D;
class Collider2D;

/// Pointer notifications a component wants from the event system.
enum PointerEvents : unsigned {
    PointerNone = 0,
    PointerDown = 1u << 0,
    PointerUp = 1u << 1,
    PointerEnter = 1u << 2,
    PointerExit = 1u << 3,
    PointerClick = 1u << 4,
    PointerBeginDrag = 1u << 5,
    PointerDrag = 1u << 6,
    PointerEndDrag = 1u << 7,
};

/// Behaviour attached to a game object. Notifications, in order: Awake when created (or when its
/// object first becomes active), OnEnable, Start before its first frame, then every frame
/// FixedUpdate (per physics step), Update, tasks, LateUpdate; OnDisable and OnDestroy at the end.
class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *m_owner; }
    Transform& transform() const;
    const std::string& name() const;

    bool enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    template <class T> T* GetComponent() const;

    /// Runs the task at once up to its first wait; the frame loop resumes it afterwards.
    /// It stops when this component is destroyed or its object deactivated.
    Coroutine StartCoroutine(Task task);
    /// The same, and the task also ends as soon as one of `boundTo` reads as empty, so its body
    /// may use them without asking; it does not start if one already is.
    Coroutine StartCoroutine(Task task, std::initializer_list<Ref<Object>> boundTo);
    void StopCoroutine(Coroutine c);
    void StopAllCoroutines();

    /// Calls `call` after `delaySeconds` of scaled time, identified by `method` (the operation's
    /// name) for CancelInvoke/IsInvoking. Survives deactivation, ends with the component.
    void Invoke(std::string method, float delaySeconds, std::function<void()> call);
    void InvokeRepeating(std::string method, float delaySeconds, float repeatSeconds, std::function<void()> call);
    void CancelInvoke(std::string_view method);
    void CancelInvoke();
    bool IsInvoking(std::string_view method) const;

    unsigned pointerEvents() const { return m_pointerEvents; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    virtual void OnPointerDown(PointerEventData&) {}
    virtual void OnPointerUp(PointerEventData&) {}
    virtual void OnPointerEnter(PointerEventData&) {}
    virtual void OnPointerExit(PointerEventData&) {}
    virtual void OnPointerClick(PointerEventData&) {}
    virtual void OnBeginDrag(PointerEventData&) {}
    virtual void OnDrag(PointerEventData&) {}
    virtual void OnEndDrag(PointerEventData&) {}

    virtual void OnCollisionEnter2D(Collision2D&) {}
    virtual void OnCollisionExit2D(Collision2D&) {}
    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerExit2D(Collider2D&) {}

protected:
    /// Declares which pointer notifications this component handles (call in the constructor).
    void HandlePointer(unsigned events) { m_pointerEvents |= events; }

private:
    friend class GameObject;
    friend class World;
    GameObject* m_owner = nullptr;
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_started = false;
    bool m_enableNotified = false;
    bool m_inStartQueue = false;
    unsigned m_pointerEvents = PointerNone;
};

} // namespace engine
