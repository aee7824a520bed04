/*
 * Reports game progress, ad events, ad revenue and consent to GameAnalytics, Adjust, Firebase and
 * MAX. Level reporting is a pair: SendLevelStart opens a level and remembers its number, and
 * SendLevelEnd closes it, with LevelStartEventIsSent rejecting calls out of order. Consent also
 * takes two steps: SetConsentParameters stores the answers, then ConsentCallBack sends them and
 * records in PlayerPrefs that it did.
 */
#include "mediation/analytics/analytics_manager.hpp"

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "mediation/print.hpp"
#include "platform/adjust.hpp"
#include "platform/firebase_analytics.hpp"
#include "platform/max_sdk.hpp"
#include "platform/game_analytics.hpp"

namespace TorvexMediation {
using engine::PlayerPrefs;
using platform::GameAnalytics;

engine::Ref<AnalyticsManager> AnalyticsManager::Instance;
bool AnalyticsManager::LevelStartEventIsSent = false;

// PaidEventMediation puts these names into the ad unit sent to Adjust, so changing a spelling
// changes the reported unit.
std::string_view AdFormatName(AdFormat format) {
    switch (format) {
    case AdFormat::AppOpen: return "AppOpen";
    case AdFormat::Banner: return "Banner";
    case AdFormat::SqaureBanner: return "SqaureBanner";
    case AdFormat::Interstitial: return "Interstitial";
    case AdFormat::Rewarded: return "Rewarded";
    case AdFormat::NativeAd: return "NativeAd";
    }
    return "Unknown";
}

std::string_view MissionOverValueName(MissionOverValue value) {
    switch (value) {
    case MissionOverValue::Win: return "Win";
    case MissionOverValue::lose: return "lose";
    case MissionOverValue::leave: return "leave";
    }
    return "Unknown";
}

void AnalyticsManager::Awake() {
    LevelStartEventIsSent = false;
    // The first instance stays; a later one destroys its own game object.
    if (Instance) {
        engine::GameObject::Destroy(&gameObject());
        return;
    }
    Instance = this;
}

void AnalyticsManager::OnDestroy() {
    // A rejected duplicate stops here, so its removal neither closes the open level nor clears the
    // live Instance.
    if (Instance.get() != this) return;
    // The app's objects end with the app: an open level start is closed as left.
    OnApplicationQuit();
    Instance = nullptr;
}

void AnalyticsManager::GameStartEvent() { GameAnalytics::NewDesignEvent("Game_Started"); }

void AnalyticsManager::SendLevelStart(int levelno, std::string_view LevelType) {
    // One level is open at a time: a second start is ignored until SendLevelEnd, and currentLevel
    // keeps the first number.
    if (LevelStartEventIsSent) return;
    currentLevel = levelno;
    GameAnalytics::NewProgressionEvent(GameAnalytics::GAProgressionStatus::Start,
                                       "Start_Level_" + std::to_string(levelno) + "_" + std::string(LevelType));
    LevelStartEventIsSent = true;
    Print::Message({Print::AnalyticsCall, "Level_Started", std::to_string(levelno), "Mode", LevelType});
}

void AnalyticsManager::SendLevelEnd(MissionOverValue value, std::string_view LevelType) {
    // An end without an open start is dropped, so a repeated call cannot report the same level
    // twice.
    if (!LevelStartEventIsSent) return;
    // The number comes from the start, while the type comes from this call. Level 7 with type
    // "normal" gives "Start_Level_7_normal" and then "Win_Level_7_normal", so callers must pass
    // the same type both times for the names to match.
    const std::string suffix = std::to_string(currentLevel) + "_" + std::string(LevelType);
    // A level that was left matches neither branch: it is closed and printed, but sends no
    // progression event.
    if (value == MissionOverValue::Win)
        GameAnalytics::NewProgressionEvent(GameAnalytics::GAProgressionStatus::Complete, "Win_Level_" + suffix);
    else if (value == MissionOverValue::lose)
        GameAnalytics::NewProgressionEvent(GameAnalytics::GAProgressionStatus::Fail, "Lose_Level_" + suffix);
    LevelStartEventIsSent = false;
    currentLevel = 0;
    Print::Message({Print::AnalyticsCall, "Level_Finished", MissionOverValueName(value), "Mode", LevelType});
}

void AnalyticsManager::SendAdsEvent(AdsType type, AdsCall call) {
    // Impressions are the one kind of call reported; the others end here.
    if (call != AdsCall::Impression) return;
    GameAnalytics::NewAdEvent(GameAnalytics::GAAdAction::Show, GameAnalytics::GAAdType::Interstitial,
                              type == AdsType::Mediation ? "max" : "admob", "intersitial");
}

void AnalyticsManager::SendRewardedVideoEvent(std::string_view adSource, std::string_view type) {
    GameAnalytics::NewAdEvent(GameAnalytics::GAAdAction::RewardReceived, GameAnalytics::GAAdType::RewardedVideo,
                              std::string(adSource), std::string(type));
}

void AnalyticsManager::SendErrorsEvent(std::string_view error) {
    GameAnalytics::NewErrorEvent(GameAnalytics::GAErrorSeverity::Critical, "all_try_catch_erros" + std::string(error));
    Print::Message({Print::AnalyticsCall, "All Try Catch Errors", "Mediation_Plugin_Error" + std::string(error)});
}

// The amount arrives in millionths of a dollar: 2500 becomes 0.0025 USD. The ad format is not
// used.
void AnalyticsManager::PaidEventAdmob(std::int64_t valueMicros, AdFormat) {
    // Computed in single precision, as the SDK's own conversion does, then passed on as a double.
    const float revenue = float(valueMicros) / 1000000.0f;
    platform::AdjustAdRevenue record("admob_sdk");
    record.setRevenue(double(revenue), "USD");
    platform::Adjust::trackAdRevenue(record);
}

void AnalyticsManager::PaidEventMediation(double revenue, std::string_view networkName,
                                          std::string_view adUnitIdentifier, AdFormat format) {
    platform::AdjustAdRevenue record("applovin_max_sdk");
    record.setRevenue(revenue, "USD");
    record.adRevenueNetwork = std::string(networkName);
    // The unit joins format and identifier: Banner with unit "abc" is sent as "Banner_abc".
    record.adRevenueUnit = std::string(AdFormatName(format)) + "_" + std::string(adUnitIdentifier);
    platform::Adjust::trackAdRevenue(record);
}

// Only stores the answers, so it must run before ConsentCallBack, which sends whatever is held at
// that moment. The second value is a character: u'1' means yes, and the number 1 would count as a
// refusal.
void AnalyticsManager::SetConsentParameters(int gdpr_region, char16_t personalized_ads) {
    ISGDPRAPPLIES = gdpr_region;
    ISPERSONALIZEDADS = personalized_ads;
}

void AnalyticsManager::ConsentCallBack(bool consentSucceeded) {
    // A failed consent request leaves the saved mark alone, so a later successful one can still
    // send.
    if (!consentSucceeded) return;
    const int sent = PlayerPrefs::GetInt(ConsentWasGatheredAndSent, 0);
    Print::Message({Print::SDKTag, "ConsentWasGatheredAndSent", std::to_string(sent)});
    // The mark outlives the session, so the answer goes out once; later calls stop here even if
    // the stored answers have changed.
    if (sent != 0) return;
    FirebaseConsentEvent(ISPERSONALIZEDADS);
    AdjustConsentEvent(std::to_string(ISGDPRAPPLIES), ISPERSONALIZEDADS);
    // MAX hears the same answer as Firebase and Adjust: a player who refused personalised ads on
    // the form must not be reported to the ad network as having consented.
    platform::max::MaxSdk::SetHasUserConsent(ISPERSONALIZEDADS == u'1');
    // Set after the three sends, so a run that ends before this point sends them again next time.
    PlayerPrefs::SetInt(ConsentWasGatheredAndSent, 1);
    // A zero character becomes an empty string; otherwise the printed message would contain a zero
    // byte.
    const std::string personalised = ISPERSONALIZEDADS ? std::string(1, char(ISPERSONALIZEDADS)) : std::string();
    Print::Message({Print::SDKTag, "Consent Has Been Sent", "ISGDPRAPPLIES", std::to_string(ISGDPRAPPLIES),
                    "ISPERSONALIZEDADS", personalised});
}

void AnalyticsManager::FirebaseConsentEvent(char16_t ad_Personalization) {
    // Everything except u'1', including an unset zero, counts as a refusal, and the one answer
    // decides all four consent types.
    const bool granted = ad_Personalization == u'1';
    const char* v = granted ? "Granted" : "Denied";
    platform::FirebaseAnalytics::SetConsent(
        {{"AnalyticsStorage", v}, {"AdStorage", v}, {"AdUserData", v}, {"AdPersonalization", v}});
}

void AnalyticsManager::AdjustConsentEvent(std::string_view isEurArea, char16_t is_personalized_ads) {
    // Follows the same rule as FirebaseConsentEvent, so both services hear the same answer.
    const std::string personalised = is_personalized_ads == u'1' ? "1" : "0";
    platform::AdjustThirdPartySharing sharing;
    // The region arrives as text made from ISGDPRAPPLIES, so a stored 1 is sent as "1".
    sharing.addGranularOption("google_dma", "eea", std::string(isEurArea));
    sharing.addGranularOption("google_dma", "ad_personalization", personalised);
    sharing.addGranularOption("google_dma", "ad_user_data", personalised);
    platform::Adjust::trackThirdPartySharing(sharing);
}

void AnalyticsManager::OnApplicationQuit() {
    // The type given at the start is not kept, so a level still open here is closed as "normal".
    // SendLevelEnd clears the flag, so quitting and then being destroyed closes the level once.
    if (LevelStartEventIsSent) SendLevelEnd(MissionOverValue::leave, "normal");
}

} // namespace TorvexMediation
