#pragma once
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/component.hpp"

namespace platform {

/// The running app as the outside services see it. Their answers are delivered from here, in the
/// frame loop on the main thread, and their in-memory state lasts as long as this object: from the
/// first call of any service until the world ends (an app restart, in tests a new world). It sits
/// on its own root object, "PlatformServices", which survives scene loads.
class ServiceHost : public engine::Component {
public:
    /// The host, created on first use.
    static ServiceHost& Get();
    /// The host when it exists (nothing is created), else null.
    static ServiceHost* Find();

    /// Calls `answer` once `seconds` of real time have passed, at the earliest in the next frame.
    void After(double seconds, std::function<void()> answer);
    /// Answers scheduled and not delivered yet.
    size_t pendingCount() const { return m_pending.size(); }

    /// The state record of one service, made on first use; it ends with the host.
    template <class T> T& State() {
        auto& slot = m_states[std::type_index(typeid(T))];
        if (!slot) slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }

    void Update() override;

private:
    struct Pending {
        double due;
        std::function<void()> answer;
    };
    std::vector<Pending> m_pending;
    std::unordered_map<std::type_index, std::shared_ptr<void>> m_states;
};

} // namespace platform
