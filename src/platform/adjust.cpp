/*
 * Checks the app token, remembers the started environment and turns revenue and sharing records
 * into JSON for AnalyticsDelivery. Both track calls end in Deliver, which adds the environment
 * only after a successful Start. Records made earlier are still passed on, but without that field.
 */
#include "platform/adjust.hpp"

#include <algorithm>
#include <cctype>

#include "engine/core/log.hpp"
#include "platform/analytics_delivery.hpp"
#include "platform/service_host.hpp"

namespace platform {
using nlohmann::json;

namespace {
constexpr const char* kService = "Adjust";
struct AdjustState {
    bool started = false;
    AdjustConfig::Environment environment = AdjustConfig::Environment::Production;
};
AdjustState& State() { return ServiceHost::Get().State<AdjustState>(); }

void Deliver(std::string_view event, json fields) {
    if (State().started) fields["environment"] = Adjust::EnvironmentName(State().environment);
    AnalyticsDelivery::Record(kService, event, std::move(fields));
}
} // namespace

// The length is counted in bytes. The lambda takes unsigned char because isalnum is undefined for
// the negative values a plain char can hold.
bool Adjust::IsValidAppToken(const std::string& token) {
    return token.size() == 12 && std::all_of(token.begin(), token.end(), [](unsigned char c) { return std::isalnum(c); });
}

// A refused token returns before the state is touched, so an earlier successful start stays in
// force. A second valid start replaces the environment for later records.
bool Adjust::Start(const AdjustConfig& config) {
    if (!IsValidAppToken(config.appToken)) {
        // The token itself stays out of the log: it belongs to the project.
        engine::Log::Warning(config.appToken.empty()
                                 ? "Adjust: no app token is set (\"mediation\" / \"adjustAppToken\"); attribution is not started"
                                 : "Adjust: the app token is not twelve letters and digits; attribution is not started");
        return false;
    }
    State().environment = config.environment;
    State().started = true;
    return true;
}

bool Adjust::IsStarted() { return State().started; }
AdjustConfig::Environment Adjust::StartedEnvironment() { return State().environment; }

const char* Adjust::EnvironmentName(AdjustConfig::Environment environment) {
    return environment == AdjustConfig::Environment::Sandbox ? "sandbox" : "production";
}

void Adjust::trackAdRevenue(const AdjustAdRevenue& r) {
    json fields{{"source", r.source}, {"revenue", r.revenue}, {"currency", r.currency}};
    // These three are left out when empty, while source, revenue and currency are sent even at
    // their defaults.
    if (!r.adRevenueNetwork.empty()) fields["network"] = r.adRevenueNetwork;
    if (!r.adRevenueUnit.empty()) fields["unit"] = r.adRevenueUnit;
    if (!r.adRevenuePlacement.empty()) fields["placement"] = r.adRevenuePlacement;
    Deliver("ad_revenue", std::move(fields));
}

void Adjust::trackThirdPartySharing(const AdjustThirdPartySharing& s) {
    json options = json::array();
    for (const auto& o : s.options) options.push_back({{"partner", o.partner}, {"key", o.key}, {"value", o.value}});
    json fields{{"granularOptions", std::move(options)}};
    // Only the first element counts. The cast turns the vector<bool> proxy into a real bool for
    // the JSON value.
    if (!s.isEnabled.empty()) fields["enabled"] = bool(s.isEnabled.front());
    Deliver("third_party_sharing", std::move(fields));
}

} // namespace platform
