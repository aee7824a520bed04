#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"

namespace engine {

/// A scene object: name, tag, active flag, transform and components. Created with
/// GameObject::Create; owned by the world; reached through Ref or a short-lived pointer.
class GameObject : public Object {
public:
    /// Creates an active object under `parent` (or at the root). Under a canvas it is a rect.
    static GameObject& Create(std::string name, Transform* parent = nullptr);
    static GameObject& Create(std::string name, GameObject& parent) { return Create(std::move(name), &parent.transform()); }

    explicit GameObject(std::string name);
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    bool CompareTag(std::string_view t) const { return tag == t; }

    Transform& transform() { return m_transform; }
    const Transform& transform() const { return m_transform; }

    bool activeSelf() const { return m_activeSelf; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    /// Adds a component; it is woken at once when the object is active (after the current scene
    /// build, while one runs).
    template <class T, class... Args> T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_shared<T>(std::forward<Args>(args)...);
        T& ref = *c;
        Attach(std::move(c));
        return ref;
    }
    template <class T> T* GetComponent() const {
        for (auto& c : m_components)
            if (!c->IsDestroyed())
                if (auto* p = dynamic_cast<T*>(c.get())) return p;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : m_components)
            if (!c->IsDestroyed())
                if (auto* p = dynamic_cast<T*>(c.get())) out.push_back(p);
        return out;
    }
    template <class T> T* GetComponentInChildren(bool includeInactive = false) {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* p = GetComponent<T>()) return p;
        for (Transform* ch : m_transform.children())
            if (auto* p = ch->gameObject().GetComponentInChildren<T>(includeInactive)) return p;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T> T* GetComponentInParent() {
        for (Transform* t = &m_transform; t; t = t->parent())
            if (auto* p = t->gameObject().GetComponent<T>()) return p;
        return nullptr;
    }
    const std::vector<std::shared_ptr<Component>>& components() const { return m_components; }

    /// First active object with this name, or null.
    static GameObject* Find(std::string_view name);
    /// First object (active or not) with this name or hierarchy path "a/b/c", or null.
    static GameObject* FindAnywhere(std::string_view nameOrPath);
    static GameObject* FindWithTag(std::string_view tag);
    /// Path from the root, names joined by '/'.
    std::string Path() const;

    /// Destroys at the end of the frame (children too), after OnDisable and OnDestroy.
    static void Destroy(GameObject* obj);
    static void Destroy(Component* c);
    /// Destroys now; for builders and tests, not for code that may be inside the object's own callbacks.
    static void DestroyImmediate(GameObject* obj);
    /// Keeps a root object alive across scene loads.
    static void DontDestroyOnLoad(GameObject* obj);
    bool survivesSceneLoad() const { return m_dontDestroy; }

private:
    friend class World;
    friend class Transform;
    void Attach(std::shared_ptr<Component> c);
    template <class T> void CollectInChildren(std::vector<T*>& out, bool includeInactive) {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto* p : GetComponents<T>()) out.push_back(p);
        for (Transform* ch : m_transform.children())
            ch->gameObject().CollectInChildren<T>(out, includeInactive);
    }

    Transform m_transform;
    std::vector<std::shared_ptr<Component>> m_components;
    std::vector<std::shared_ptr<GameObject>> m_ownedChildren; // ownership only; order is the transform's
    bool m_activeSelf = true;
    bool m_dontDestroy = false;
    bool m_pendingDestroy = false;
};

template <class T> T* Component::GetComponent() const { return m_owner->GetComponent<T>(); }

} // namespace engine
