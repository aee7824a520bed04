#pragma once
#include <string>

namespace platform {

/// The GameAnalytics SDK (stand-in): progression, design, ad and error events, each queued and
/// delivered through AnalyticsDelivery under the service name "GameAnalytics".
class GameAnalytics {
public:
    enum class GAProgressionStatus { Start, Complete, Fail };
    enum class GAAdAction { Clicked, Show, FailedShow, RewardReceived };
    enum class GAAdType { Video, RewardedVideo, Playable, Interstitial, OfferWall, Banner };
    enum class GAErrorSeverity { Debug, Info, Warning, Error, Critical };

    static void Initialize();
    static bool IsInitialized();
    /// Hears every revenue event of the MAX SDK (interstitial, rewarded, banner, MRec) and sends
    /// each as an "impression" event with the ad's network, unit, format and revenue, as the
    /// SDK's impression-level revenue integration does. Once per run; a second call adds nothing.
    static void SubscribeMaxImpressions();
    static void NewProgressionEvent(GAProgressionStatus status, const std::string& progression01);
    static void NewDesignEvent(const std::string& eventId);
    static void NewAdEvent(GAAdAction action, GAAdType adType, const std::string& adSdkName,
                           const std::string& adPlacement);
    static void NewErrorEvent(GAErrorSeverity severity, const std::string& message);

    static const char* Name(GAProgressionStatus v);
    static const char* Name(GAAdAction v);
    static const char* Name(GAAdType v);
    static const char* Name(GAErrorSeverity v);
};

} // namespace platform
