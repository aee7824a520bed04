#pragma once
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "mediation/ad_types.hpp"
#include "mediation/video_type.hpp"

namespace TorvexMediation {

class AdMobAds;
class MaxAds;

/// The gatekeeper between the facade and the networks ("Reviewbool" switches every ad off) and
/// the status of each ad format on each network, which the adapters write and the loading
/// sequence reads.
class AdsManager : public engine::Component {
public:
    engine::Ref<MaxAds> maxAds;
    engine::Ref<AdMobAds> AdmobManager;
    /// Place banners at these fixed positions (the SDKs' pixels from the top-left) instead of
    /// the named ones.
    bool UseSimpleBannerFixedPosition = false;
    engine::Vector2 SimpleBannerPosition{0, 0};
    bool UseSqaureBannerFixPosition = false;
    engine::Vector2 SqaureBannerPosition{0, 0};

    AdCallBack AppOpenCallBack = AdCallBack::None;
    AdCallBack MaxBannerCallBack = AdCallBack::None, AdmobBannerCallBack = AdCallBack::None;
    AdCallBack MaxSquareBannerCallBack = AdCallBack::None, AdmobSquareBannerCallBack = AdCallBack::None;
    AdCallBack AdmobIntersitialCallBack = AdCallBack::None, MaxIntersitialCallBack = AdCallBack::None;
    AdCallBack MaxRewardedCallBack = AdCallBack::None, AdmobRewardedCallBack = AdCallBack::None;
    /// Status of the request the loading sequence waits on.
    AdCallBack CurrentRequestInProcess = AdCallBack::None;

    /// Sets or reads one of the status fields above on the run's ads manager; without one a set
    /// does nothing and a read gives None.
    static void SetStatus(AdCallBack AdsManager::*field, AdCallBack value);
    static AdCallBack Status(AdCallBack AdsManager::*field);

    void ShowAppOpen();
    void ShowBanner(BannerType type, BannerPosition position, bool BannerOnBottomAndSqaureBannerOnTop);
    /// Interstitial by "AdType", then the ad timer restarts.
    void ShowIntersitial();
    void ShowAdmobIntersitial();
    void ShowIntersitialWithoutEffectingTimer();
    void ShowAdmobIntersitialWithoutEffectingTimer();
    /// Stores the purpose and label in the facade and asks for the video.
    void ShowRewardedVideo(VideoType type, const std::string& EventTextToSend);

    /// Remote "Reviewbool": every ad is off.
    static bool ReviewMode();
};

} // namespace TorvexMediation
