#include "platform/firebase_analytics.hpp"

#include "engine/core/log.hpp"
#include "platform/service_host.hpp"

namespace platform {

namespace {
struct AnalyticsSwitch {
    bool enabled = false;
    std::vector<FirebaseAnalytics::LoggedEvent> logged;
};
} // namespace

void FirebaseAnalytics::SetAnalyticsCollectionEnabled(bool enabled) {
    auto& s = ServiceHost::Get().State<AnalyticsSwitch>();
    if (s.enabled != enabled) engine::Log::Info(enabled ? "analytics: collection on" : "analytics: collection off");
    s.enabled = enabled;
}

bool FirebaseAnalytics::IsAnalyticsCollectionEnabled() { return ServiceHost::Get().State<AnalyticsSwitch>().enabled; }

void FirebaseAnalytics::LogEvent(std::string name, std::vector<Parameter> parameters) {
    auto& s = ServiceHost::Get().State<AnalyticsSwitch>();
    if (!s.enabled) return;
    s.logged.push_back({std::move(name), std::move(parameters)});
}

const std::vector<FirebaseAnalytics::LoggedEvent>& FirebaseAnalytics::Logged() {
    return ServiceHost::Get().State<AnalyticsSwitch>().logged;
}

} // namespace platform
