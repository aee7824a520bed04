/*
 * Turns ad revenue and partner-sharing records into JSON fields and hands them to
 * AnalyticsDelivery under one service name. The started flag is kept in the service host's state.
 */
#include "platform/adjust.hpp"

#include "platform/analytics_delivery.hpp"
#include "platform/service_host.hpp"

namespace platform {
using nlohmann::json;

namespace {
constexpr const char* kService = "Adjust";
struct AdjustState {
    bool started = false;
};
} // namespace

void Adjust::Start() { ServiceHost::Get().State<AdjustState>().started = true; }
bool Adjust::IsStarted() { return ServiceHost::Get().State<AdjustState>().started; }

void Adjust::trackAdRevenue(const AdjustAdRevenue& r) {
    json fields{{"source", r.source}, {"revenue", r.revenue}, {"currency", r.currency}};
    // Empty details are left out of the record instead of being sent as blank text; source,
    // revenue and currency are always written.
    if (!r.adRevenueNetwork.empty()) fields["network"] = r.adRevenueNetwork;
    if (!r.adRevenueUnit.empty()) fields["unit"] = r.adRevenueUnit;
    if (!r.adRevenuePlacement.empty()) fields["placement"] = r.adRevenuePlacement;
    AnalyticsDelivery::Record(kService, "ad_revenue", std::move(fields));
}

void Adjust::trackThirdPartySharing(const AdjustThirdPartySharing& s) {
    json options = json::array();
    // Each option becomes its own object, so order is kept and a partner added twice appears
    // twice.
    for (const auto& o : s.options) options.push_back({{"partner", o.partner}, {"key", o.key}, {"value", o.value}});
    json fields{{"granularOptions", std::move(options)}};
    // Only the first element counts, and an empty list writes no "enabled" key, which differs from
    // writing false.
    if (!s.isEnabled.empty()) fields["enabled"] = bool(s.isEnabled.front());
    AnalyticsDelivery::Record(kService, "third_party_sharing", std::move(fields));
}

} // namespace platform
