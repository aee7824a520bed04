#pragma once
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

/// The analytics client: its collection switch and the events logged to it.
class FirebaseAnalytics {
public:
    using Parameter = std::pair<std::string, std::variant<std::string, double>>;
    struct LoggedEvent {
        std::string name;
        std::vector<Parameter> parameters;
    };

    static void SetAnalyticsCollectionEnabled(bool enabled);
    static bool IsAnalyticsCollectionEnabled();
    /// Logs one event with its parameters in order (kept for the run, dropped while collection
    /// is off).
    static void LogEvent(std::string name, std::vector<Parameter> parameters);
    /// The events logged in this run, oldest first (the most recent 200).
    static const std::vector<LoggedEvent>& Logged();
    /// The consent map (kind → "Granted"/"Denied", in the order given), delivered as the
    /// "consent" record of the service "Firebase".
    static void SetConsent(const std::vector<std::pair<std::string, std::string>>& consent);
};

} // namespace platform
