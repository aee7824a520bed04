/*
 * Keeps callbacks in lists by event name and calls a name's list on dispatch. Receivers tied to a
 * component that is gone are removed at the next dispatch of their name.
 */
#include "engine/anim/animation_events.hpp"

#include "engine/core/component.hpp"
#include "engine/core/log.hpp"

namespace engine {

void AnimationEvents::Register(std::string function, std::function<void()> call, Component* receiver) {
    if (!call) return;
    // The bool tells a receiver that never had a component from one whose component has died; both
    // have an empty Ref.
    m_receivers[std::move(function)].push_back({std::move(call), Ref<Component>(receiver), receiver != nullptr});
}

void AnimationEvents::Unregister(std::string_view function) {
    auto it = m_receivers.find(std::string(function));
    if (it != m_receivers.end()) m_receivers.erase(it);
}

bool AnimationEvents::Dispatch(const std::string& function) {
    auto it = m_receivers.find(function);
    bool called = false;
    if (it != m_receivers.end()) {
        std::erase_if(it->second, [](const Receiver& r) { return r.bound && !r.receiver; });
        // A receiver may register or unregister others while it runs.
        const std::vector<Receiver> now = it->second;
        for (const Receiver& r : now) {
            // Tested again because an earlier call in this loop may have destroyed this receiver's
            // component.
            if (r.bound && !r.receiver) continue;
            r.call();
            called = true;
        }
    }
    if (!called && m_warned.insert(function).second)
        Log::Warning("animation event '" + function + "' has no receiver");
    return called;
}

} // namespace engine
