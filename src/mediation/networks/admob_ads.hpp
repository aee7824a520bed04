#pragma once
#include <chrono>
#include <memory>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "platform/admob_banner_view.hpp"
#include "platform/admob_full_screen_ad.hpp"

namespace TorvexMediation {

class AdmobEventListener;

/// Drives the AdMob SDK directly: starts it, loads and shows the banner, the square banner, the
/// interstitial, the rewarded video and the app-open ad. Its listener handles the SDK's answers.
class AdMobAds : public engine::Component {
public:
    static bool SimpleBannerIsShowing;
    static bool SqaureBannerIsShowing;
    /// App-open ads may be shown for this long after they loaded.
    static constexpr std::chrono::hours kAppOpenLifetime{4};
    /// The targeting keyword of banner, interstitial and rewarded requests.
    static constexpr const char* kKeyword = "puzzle game";

    engine::Ref<AdmobEventListener> admobEventListener;
    std::string AdmobAppId, AdmobAppOpenId, AdmobNativeAdsId, AdmobBannerId, AdmobSquareBannerId,
        AdmobInterstitialId, AdmobRewardedId;
    std::shared_ptr<platform::admob::BannerView> bannerView, sqaurebannerView;
    platform::admob::AdPosition simplebanneradposition = platform::admob::AdPosition::Bottom;
    platform::admob::AdPosition sqaurebanneradposition = platform::admob::AdPosition::Top;
    std::shared_ptr<platform::admob::FullScreenAd> interstitial, rewardBasedVideo, request_appOpenAd;
    platform::admob::AdRequest request_Inter, request_Banner, request_Banner2;
    bool isShowingAd = false;
    std::chrono::system_clock::time_point loadTime{};

    void InitializeAdmob();
    void SetAdIDs();

    void RequestBanners();
    void DestroyBanner();
    void HideBanner();
    void HideBannerOnLoadedCallback();
    bool IsBannerLoaded() const;
    void ShowBanner(platform::admob::AdPosition position);
    void RequestSqaureBanners();
    void DetroySqaureBanner();
    void HideSquareBanner();
    void HideSqaureBannerOnLoadedCallBack();
    bool IsSqaureBannerLoaded() const;
    void ShowSquareBanner(platform::admob::AdPosition position);

    void RequestInterstitial();
    void DestroyIntersitial();
    void ShowInterstitial();
    void RequestRewardBasedVideo();
    void DestroyRewardedAd();
    void ShowRewardBasedVideo();
    bool IsVideoLoaded() const;

    /// An app-open ad is loaded and younger than kAppOpenLifetime.
    bool IsAdAvailable() const;
    void LoadOpenAd();
    void DestroyAppOpenAd();
    void ShowOpenAd();
    /// The app went to the background (true) or came back (false): back in the foreground with
    /// no interstitial or rewarded video up, the app-open ad shows if one is available.
    void OnApplicationPause(bool pause);

    void Awake() override;
    /// Listens to the phone's background and foreground signal.
    void Start() override;

    /// The network's published test units, used in testing mode.
    static constexpr const char* kTestBannerUnit = "ca-app-pub-3940256099942544/6300978111";
    static constexpr const char* kTestInterstitialUnit = "ca-app-pub-3940256099942544/1033173712";
    static constexpr const char* kTestRewardedUnit = "ca-app-pub-3940256099942544/5224354917";
    static constexpr const char* kTestAppOpenUnit = "ca-app-pub-3940256099942544/9257395921";
    static constexpr const char* kTestNativeUnit = "ca-app-pub-3940256099942544/2247696110";

private:
    /// Show requests do nothing in review mode or on a device that may not show ads.
    static bool ShowsBlocked();
};

} // namespace TorvexMediation
