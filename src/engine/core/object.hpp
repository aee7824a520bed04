#pragma once
#include <memory>
#include <string>

#include "engine/core/assert.hpp"

namespace engine {

/// Base of everything that lives in a scene. Destroyed objects stay in memory only while a
/// `Ref` is being followed in the same frame; every `Ref` to them reads as empty.
class Object : public std::enable_shared_from_this<Object> {
public:
    virtual ~Object() = default;
    bool IsDestroyed() const { return m_destroyed; }

protected:
    friend class World;
    bool m_destroyed = false;
};

/// A weak reference to a scene object or component: empty once its target is destroyed,
/// so nothing can dangle across a destroy or a scene reload.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) { Assign(p); }
    Ref(T& p) { Assign(&p); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>> Ref(const Ref<U>& o) {
        Assign(o.get());
    }
    Ref& operator=(T* p) { Assign(p); return *this; }
    Ref& operator=(std::nullptr_t) { reset(); return *this; }

    T* get() const {
        if (!m_raw || m_weak.expired() || static_cast<const Object*>(m_raw)->IsDestroyed()) return nullptr;
        return m_raw;
    }
    /// Following an empty reference is a programmer error: the caller should have asked first.
    T* operator->() const {
        T* p = get();
        LINKMOJI_ASSERT(p, "an empty reference followed");
        return p;
    }
    T& operator*() const {
        T* p = get();
        LINKMOJI_ASSERT(p, "an empty reference followed");
        return *p;
    }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    void reset() { m_weak.reset(); m_raw = nullptr; }

private:
    void Assign(T* p) {
        m_raw = p;
        if (p) m_weak = static_cast<Object*>(p)->weak_from_this();
        else m_weak.reset();
    }
    std::weak_ptr<Object> m_weak;
    T* m_raw = nullptr;
};

} // namespace engine
