#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace TorvexMediation {

enum class MissionOverValue : int { Win = 0, lose = 1, leave = 2 };
enum class AdsType : int { Admob = 0, Mediation = 1 };
enum class AdsCall : int { ShowCall = 0, Impression = 1 };
enum class AdFormat : int { AppOpen = 0, Banner = 1, SqaureBanner = 2, Interstitial = 3, Rewarded = 4, NativeAd = 5 };

/// The member name of a format, as it stands in the attribution revenue unit.
std::string_view AdFormatName(AdFormat format);
std::string_view MissionOverValueName(MissionOverValue value);

/// Turns game and ad happenings into events for GameAnalytics (progression, design, ad, error),
/// Adjust (revenue, partner data-sharing) and Firebase Analytics (consent). One level start is
/// open at a time: a second start before its end, and an end without a start, are dropped.
class AnalyticsManager : public engine::Component {
public:
    static engine::Ref<AnalyticsManager> Instance;
    /// A level start has been sent and its end has not.
    static bool LevelStartEventIsSent;
    static constexpr const char* ConsentWasGatheredAndSent = "ConsentWasGatheredAndSent";

    int currentLevel = 0;
    int ISGDPRAPPLIES = 0;        ///< 1 when the GDPR applies
    char16_t ISPERSONALIZEDADS = 0; ///< '1' personalised, '0' not, 0 never set

    void Awake() override;
    void OnDestroy() override;

    void GameStartEvent();
    void SendLevelStart(int levelno, std::string_view LevelType);
    void SendLevelEnd(MissionOverValue value, std::string_view LevelType);
    void SendAdsEvent(AdsType type, AdsCall call);
    void SendRewardedVideoEvent(std::string_view adSource, std::string_view type);
    void SendErrorsEvent(std::string_view error);
    /// An AdMob paid event: value in micros of its currency (always reported as US dollars).
    void PaidEventAdmob(std::int64_t valueMicros, AdFormat format);
    /// A MAX revenue event: revenue in US dollars, the network that served it and the ad unit.
    void PaidEventMediation(double revenue, std::string_view networkName, std::string_view adUnitIdentifier,
                            AdFormat format);
    void SetConsentParameters(int gdpr_region, char16_t personalized_ads);
    /// Hands the consent signals to the services once per installation (after the first launch on
    /// which the consent flow succeeded); `consentSucceeded` is the consent plugin's outcome.
    void ConsentCallBack(bool consentSucceeded);
    void FirebaseConsentEvent(char16_t ad_Personalization);
    void AdjustConsentEvent(std::string_view isEurArea, char16_t is_personalized_ads);
    /// The app quits: an open level start is closed as left.
    void OnApplicationQuit();
};

} // namespace TorvexMediation
