/*
 * Sends everything queued, then picks the progression events out of what was delivered.
 */
#include "support/analytics_sent.hpp"

#include "platform/analytics_delivery.hpp"

namespace testing_support {

// Flush is repeated until nothing is pending, so events that one call leaves queued are included
// too.
std::vector<std::string> ProgressionSent() {
    using platform::AnalyticsDelivery;
    while (AnalyticsDelivery::PendingCount() > 0) AnalyticsDelivery::Flush();
    std::vector<std::string> out;
    for (const auto& e : AnalyticsDelivery::DeliveredThisRun())
        if (e["service"] == "GameAnalytics" && e["event"] == "progression")
            out.push_back(e["fields"]["status"].get<std::string>() + " " + e["fields"]["progression01"].get<std::string>());
    return out;
}

} // namespace testing_support
