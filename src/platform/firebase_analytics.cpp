#include "platform/firebase_analytics.hpp"

#include "engine/core/log.hpp"
#include "platform/service_host.hpp"

namespace platform {

namespace {
struct AnalyticsSwitch {
    bool enabled = false;
};
} // namespace

void FirebaseAnalytics::SetAnalyticsCollectionEnabled(bool enabled) {
    auto& s = ServiceHost::Get().State<AnalyticsSwitch>();
    if (s.enabled != enabled) engine::Log::Info(enabled ? "analytics: collection on" : "analytics: collection off");
    s.enabled = enabled;
}

bool FirebaseAnalytics::IsAnalyticsCollectionEnabled() { return ServiceHost::Get().State<AnalyticsSwitch>().enabled; }

} // namespace platform
