#include "platform/firebase_analytics.hpp"

#include "engine/core/log.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "platform/analytics_delivery.hpp"
#include "platform/service_host.hpp"
#include "platform/partners.hpp"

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

namespace {
std::string ConsentKey(std::string_view kind) { return "firebase_consent_" + std::string(kind); }
bool Denied(std::string_view kind) { return FirebaseAnalytics::Consent(kind) == "Denied"; }
} // namespace

void FirebaseAnalytics::SetConsent(const std::vector<std::pair<std::string, std::string>>& consent) {
    nlohmann::json map = nlohmann::json::array();
    for (const auto& [kind, value] : consent) {
        map.push_back({{"type", kind}, {"status", value}});
        // A switched-off partner takes nothing, its consent answer included.
        if (Partners::Enabled(Partner::Firebase)) engine::PlayerPrefs::SetString(ConsentKey(kind), value);
    }
    AnalyticsDelivery::Record("Firebase", "consent", nlohmann::json{{"consent", std::move(map)}});
}

std::string FirebaseAnalytics::Consent(std::string_view kind) {
    return engine::PlayerPrefs::GetString(ConsentKey(kind), "");
}

bool FirebaseAnalytics::IsAnalyticsCollectionEnabled() { return ServiceHost::Get().State<AnalyticsSwitch>().enabled; }

void FirebaseAnalytics::LogEvent(std::string name, std::vector<Parameter> parameters) {
    // Switched off, the SDK keeps no record of the event either (the delivery would drop it).
    if (!Partners::Enabled(Partner::Firebase)) return;
    auto& s = ServiceHost::Get().State<AnalyticsSwitch>();
    if (!s.enabled) return;
    // Without consent to analytics storage the SDK keeps no analytics data at all.
    if (Denied("AnalyticsStorage")) return;
    if (Denied("AdPersonalization")) parameters.push_back({"_npa", 1.0});
    nlohmann::json fields = nlohmann::json::object();
    for (const auto& parameter : parameters)
        std::visit([&fields, &parameter](const auto& v) { fields[parameter.first] = v; }, parameter.second);
    AnalyticsDelivery::Record("Firebase", name, std::move(fields));
    s.logged.push_back({std::move(name), std::move(parameters)});
    // Kept for tests and the run's own checks; a long run keeps the most recent ones only.
    if (s.logged.size() > 200) s.logged.erase(s.logged.begin(), s.logged.begin() + std::ptrdiff_t(s.logged.size() - 200));
}

// The reference is to the live list, which later LogEvent calls change.
const std::vector<FirebaseAnalytics::LoggedEvent>& FirebaseAnalytics::Logged() {
    return ServiceHost::Get().State<AnalyticsSwitch>().logged;
}

} // namespace platform
