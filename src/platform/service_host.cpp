#include "platform/service_host.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"

namespace platform {
using namespace engine;

namespace {
Ref<ServiceHost> g_host;
}

ServiceHost& ServiceHost::Get() {
    if (ServiceHost* host = g_host.get()) return *host;
    auto& go = GameObject::Create("PlatformServices");
    GameObject::DontDestroyOnLoad(&go);
    auto& host = go.AddComponent<ServiceHost>();
    g_host = host;
    return host;
}

ServiceHost* ServiceHost::Find() { return g_host.get(); }

void ServiceHost::After(double seconds, std::function<void()> answer) {
    // A frame's clock has already advanced when game code runs, so "now" would fire within this
    // same frame's Update pass; the minimum keeps every answer asynchronous, as a real SDK's is.
    double due = Time::realtimeSinceStartup + std::max(seconds, 1e-6);
    m_pending.push_back({due, std::move(answer)});
}

void ServiceHost::Update() {
    if (m_pending.empty()) return;
    const double now = Time::realtimeSinceStartup;
    // Answers may schedule further answers; those wait for a later frame.
    std::vector<Pending> due;
    for (auto it = m_pending.begin(); it != m_pending.end();) {
        if (it->due <= now) {
            due.push_back(std::move(*it));
            it = m_pending.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& p : due) p.answer();
}

} // namespace platform
