/*
 * Forwards ad requests to the SDKManager instance after checking the remote review key, and gives
 * static access to the status fields. Without an instance a request does nothing. The two plain
 * interstitial calls also restart the ad timer, which their WithoutEffectingTimer twins leave
 * running.
 */
#include "mediation/ads_manager.hpp"

#include "mediation/custom_ads_script.hpp"
#include "mediation/firebase_manager.hpp"
#include "mediation/print.hpp"
#include "mediation/sdk_manager.hpp"

namespace TorvexMediation {

bool AdsManager::ReviewMode() { return FirebaseManager::GetKey(CustomAdsScript::ReviewBool).BooleanValue(); }

namespace {
SDKManager* Sdk() { return SDKManager::Instance.get(); }
void RestartAdTimer() {
    if (auto ads = CustomAdsScript::Instance) ads->ResetAdTimer();
}
} // namespace

void AdsManager::ShowAppOpen() {
    if (auto* sdk = Sdk(); sdk && !ReviewMode()) sdk->ShowAppOpen();
}

void AdsManager::ShowBanner(BannerType type, BannerPosition position, bool flag) {
    SDKManager* sdk = Sdk();
    if (!sdk) return;
    // Review mode still forwards the call, with NONE in place of the wanted type, where the other
    // requests stop.
    if (ReviewMode()) sdk->ShowBanner(BannerType::NONE, position, flag);
    else sdk->ShowBanner(type, position, flag);
}

void AdsManager::ShowIntersitial() {
    SDKManager* sdk = Sdk();
    if (!sdk || ReviewMode()) return;
    sdk->ShowInterstitial();
    // Restarts once the call returns, whether or not an ad was shown, since no result is checked.
    RestartAdTimer();
}

void AdsManager::ShowAdmobIntersitial() {
    SDKManager* sdk = Sdk();
    if (!sdk || ReviewMode()) return;
    sdk->ShowAdmobInterstital();
    RestartAdTimer();
}

void AdsManager::ShowIntersitialWithoutEffectingTimer() {
    if (auto* sdk = Sdk(); sdk && !ReviewMode()) sdk->ShowInterstitial();
}

void AdsManager::ShowAdmobIntersitialWithoutEffectingTimer() {
    if (auto* sdk = Sdk(); sdk && !ReviewMode()) sdk->ShowAdmobInterstital();
}

void AdsManager::ShowRewardedVideo(VideoType type, const std::string& EventTextToSend) {
    SDKManager* sdk = Sdk();
    if (!sdk || ReviewMode()) return;
    // Purpose and label are stored before the video is requested; with no facade the request still
    // goes out.
    if (auto ads = CustomAdsScript::Instance) {
        ads->videoType = type;
        ads->EventTextToSend = EventTextToSend;
        Print::Message({Print::ADCallTag, "VideoCalled", "Argument", EventTextToSend, "Custom Variable", ads->EventTextToSend});
    }
    sdk->ShowRewardedVideo();
}

// The field is chosen by member pointer: SetStatus(&AdsManager::MaxRewardedCallBack,
// AdCallBack::Loaded) writes only that one.
void AdsManager::SetStatus(AdCallBack AdsManager::*field, AdCallBack value) {
    if (auto* m = SDKManager::Ads()) m->*field = value;
}

AdCallBack AdsManager::Status(AdCallBack AdsManager::*field) {
    auto* m = SDKManager::Ads();
    // None is also the unsettled value, so a missing manager reads as a request without an answer.
    return m ? m->*field : AdCallBack::None;
}

} // namespace TorvexMediation
