#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/object.hpp"

namespace engine {

/// A list of listeners called in subscription order, like a C# event. Listeners may
/// unsubscribe (or subscribe others) while it is being raised. A listener bound to an owner is
/// dropped once the owner is destroyed, so the owner never has to unsubscribe.
template <class... Args> class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Id = int;

    Id Subscribe(Handler h) {
        m_handlers.push_back({++m_next, std::move(h), {}, false});
        return m_next;
    }
    /// Calls `h` only while `owner` lives.
    Id Subscribe(const Object& owner, Handler h) {
        m_handlers.push_back({++m_next, std::move(h), owner.weak_from_this(), true});
        return m_next;
    }
    void Unsubscribe(Id id) {
        for (auto& e : m_handlers)
            if (e.id == id) e.id = 0;
    }
    void Clear() {
        for (auto& e : m_handlers) e.id = 0;
    }
    bool Empty() const {
        for (auto& e : m_handlers)
            if (e.id != 0 && e.OwnerAlive()) return false;
        return true;
    }
    void Invoke(Args... args) {
        // Index loop: handlers added while raising are not called this time.
        const size_t n = m_handlers.size();
        ++m_depth;
        for (size_t i = 0; i < n && i < m_handlers.size(); ++i)
            if (m_handlers[i].id != 0) {
                if (!m_handlers[i].OwnerAlive()) {
                    m_handlers[i].id = 0;
                    continue;
                }
                auto h = m_handlers[i].fn;
                h(args...);
            }
        // Only the outermost raise compacts, so a nested raise never shifts the outer loop.
        if (--m_depth == 0) std::erase_if(m_handlers, [](const Entry& e) { return e.id == 0; });
    }

private:
    struct Entry {
        Id id;
        Handler fn;
        std::weak_ptr<const Object> owner;
        bool bound;
        bool OwnerAlive() const {
            if (!bound) return true;
            auto o = owner.lock();
            return o && !o->IsDestroyed();
        }
    };
    std::vector<Entry> m_handlers;
    Id m_next = 0;
    int m_depth = 0;
};

} // namespace engine
