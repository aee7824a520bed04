#pragma once
#include <string>
#include <string_view>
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
    /// The consent map (kind → "Granted"/"Denied", in the order given; kinds "AnalyticsStorage",
    /// "AdStorage", "AdUserData", "AdPersonalization"), delivered as the "consent" record of the
    /// service "Firebase". The SDK keeps it on the device (in the player store), so it holds on
    /// later launches, and applies it to what it keeps: with "AnalyticsStorage" denied no event is
    /// kept or sent; with "AdPersonalization" denied every event is marked "_npa" = 1 (not for
    /// personalised ads). A kind never set counts as granted, as the SDK's default.
    static void SetConsent(const std::vector<std::pair<std::string, std::string>>& consent);
    /// The status last set for `kind` ("Granted"/"Denied"), or "" when it was never set.
    static std::string Consent(std::string_view kind);
};

} // namespace platform
