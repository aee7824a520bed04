/*
 * Turns game events and paid ad impressions into JSON records and hands them to AnalyticsDelivery
 * under one service name. Enum arguments are first mapped to text by the Name overloads, so the
 * records carry words rather than numbers. Two flags kept in ServiceHost hold the state: one is
 * only set and reported, the other keeps the ad revenue subscription from being made twice. The
 * event methods consult neither flag; Record itself drops the event when the partner is switched
 * off.
 */
#include "platform/game_analytics.hpp"

#include "platform/analytics_delivery.hpp"
#include "platform/max_sdk.hpp"
#include "platform/service_host.hpp"

namespace platform {
using nlohmann::json;

namespace {
constexpr const char* kService = "GameAnalytics";
struct GaState {
    bool initialized = false;
    bool maxImpressions = false;
};

void MaxImpression(const std::string& unit, const max::AdInfo& info) {
    // The inner braces hold pairs that each start with a string, which nlohmann::json builds into
    // a nested object rather than an array. Revenue is passed on unconverted, with the currency
    // fixed as USD.
    AnalyticsDelivery::Record(kService, "impression",
                              json{{"adNetwork", "max"},
                                   {"impressionData",
                                    {{"adUnitIdentifier", unit}, {"adFormat", info.AdFormat},
                                     {"networkName", info.NetworkName}, {"revenue", info.Revenue}, {"currency", "USD"}}}});
}
} // namespace

void GameAnalytics::Initialize() { ServiceHost::Get().State<GaState>().initialized = true; }
bool GameAnalytics::IsInitialized() { return ServiceHost::Get().State<GaState>().initialized; }

void GameAnalytics::SubscribeMaxImpressions() {
    auto& s = ServiceHost::Get().State<GaState>();
    // A second subscription would record each paid impression twice.
    if (s.maxImpressions) return;
    s.maxImpressions = true;
    using max::MaxSdk;
    // The list holds pointers because the handler must be attached to the events themselves, and a
    // braced list would copy its elements.
    for (auto* ev : {&MaxSdk::Interstitial().OnAdRevenuePaidEvent, &MaxSdk::Rewarded().OnAdRevenuePaidEvent,
                     &MaxSdk::Banner().OnAdRevenuePaidEvent, &MaxSdk::MRec().OnAdRevenuePaidEvent})
        ev->Subscribe(MaxImpression);
}

const char* GameAnalytics::Name(GAProgressionStatus v) {
    switch (v) {
    case GAProgressionStatus::Start: return "Start";
    case GAProgressionStatus::Complete: return "Complete";
    case GAProgressionStatus::Fail: return "Fail";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer; the other
    // Name overloads end the same way.
    return "Undefined";
}

const char* GameAnalytics::Name(GAAdAction v) {
    switch (v) {
    case GAAdAction::Clicked: return "Clicked";
    case GAAdAction::Show: return "Show";
    case GAAdAction::FailedShow: return "FailedShow";
    case GAAdAction::RewardReceived: return "RewardReceived";
    }
    return "Undefined";
}

const char* GameAnalytics::Name(GAAdType v) {
    switch (v) {
    case GAAdType::Video: return "Video";
    case GAAdType::RewardedVideo: return "RewardedVideo";
    case GAAdType::Playable: return "Playable";
    case GAAdType::Interstitial: return "Interstitial";
    case GAAdType::OfferWall: return "OfferWall";
    case GAAdType::Banner: return "Banner";
    }
    return "Undefined";
}

const char* GameAnalytics::Name(GAErrorSeverity v) {
    switch (v) {
    case GAErrorSeverity::Debug: return "Debug";
    case GAErrorSeverity::Info: return "Info";
    case GAErrorSeverity::Warning: return "Warning";
    case GAErrorSeverity::Error: return "Error";
    case GAErrorSeverity::Critical: return "Critical";
    }
    return "Undefined";
}

void GameAnalytics::NewProgressionEvent(GAProgressionStatus status, const std::string& progression01) {
    // Complete with "level_3" is queued with the fields {"status": "Complete", "progression01":
    // "level_3"}.
    AnalyticsDelivery::Record(kService, "progression", json{{"status", Name(status)}, {"progression01", progression01}});
}

void GameAnalytics::NewDesignEvent(const std::string& eventId) {
    AnalyticsDelivery::Record(kService, "design", json{{"eventId", eventId}});
}

void GameAnalytics::NewAdEvent(GAAdAction action, GAAdType adType, const std::string& adSdkName,
                               const std::string& adPlacement) {
    // Both enums travel as the text from Name, so changing a string there changes what is written
    // to the delivered records.
    AnalyticsDelivery::Record(kService, "ad",
                              json{{"action", Name(action)}, {"adType", Name(adType)}, {"adSdkName", adSdkName},
                                   {"adPlacement", adPlacement}});
}

void GameAnalytics::NewErrorEvent(GAErrorSeverity severity, const std::string& message) {
    AnalyticsDelivery::Record(kService, "error", json{{"severity", Name(severity)}, {"message", message}});
}

} // namespace platform
