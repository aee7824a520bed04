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

/// How the app starts the attribution SDK: the project's app token (a setting) and the
/// environment its records go to.
struct AdjustConfig {
    enum class Environment { Sandbox, Production };
    AdjustConfig(std::string appToken, Environment environment)
        : appToken(std::move(appToken)), environment(environment) {}
    std::string appToken;
    Environment environment;
};

/// The Adjust attribution SDK (stand-in): records are queued and delivered through
/// AnalyticsDelivery under the service name "Adjust"; once started, each carries the environment
/// it was started in ("sandbox" or "production"), never the token.
class Adjust {
public:
    /// An app token is twelve letters and digits.
    static bool IsValidAppToken(const std::string& token);
    /// Starts the SDK; false (it stays unstarted, the reason logged) when the token is missing or
    /// malformed, as the real SDK refuses such a configuration.
    static bool Start(const AdjustConfig& config);
    static bool IsStarted();
    /// The environment it was started in; Production before a start.
    static AdjustConfig::Environment StartedEnvironment();
    /// "sandbox" or "production".
    static const char* EnvironmentName(AdjustConfig::Environment environment);
    static void trackAdRevenue(const AdjustAdRevenue& revenue);
    static void trackThirdPartySharing(const AdjustThirdPartySharing& sharing);
};

} // namespace platform
