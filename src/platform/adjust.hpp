#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace platform {

/// One ad impression's revenue for the attribution SDK.
struct AdjustAdRevenue {
    explicit AdjustAdRevenue(std::string source) : source(std::move(source)) {}
    void setRevenue(double amount, std::string currencyCode) {
        revenue = amount;
        currency = std::move(currencyCode);
    }
    std::string source;
    double revenue = 0;
    std::string currency;
    std::string adRevenueNetwork, adRevenueUnit, adRevenuePlacement;
};

/// A partner data-sharing record: granular options by partner, in the order they were added.
struct AdjustThirdPartySharing {
    /// Empty: the record carries no enable flag.
    std::vector<bool> isEnabled;
    void addGranularOption(const std::string& partner, const std::string& key, const std::string& value) {
        options.push_back({partner, key, value});
    }
    struct Option {
        std::string partner, key, value;
    };
    std::vector<Option> options;
};

/// The Adjust attribution SDK (stand-in): records are queued and delivered through
/// AnalyticsDelivery under the service name "Adjust".
class Adjust {
public:
    static void Start();
    static bool IsStarted();
    static void trackAdRevenue(const AdjustAdRevenue& revenue);
    static void trackThirdPartySharing(const AdjustThirdPartySharing& sharing);
};

} // namespace platform
