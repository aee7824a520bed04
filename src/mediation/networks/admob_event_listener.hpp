#pragma once
#include <memory>
#include <optional>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "mediation/analytics/analytics_manager.hpp"
#include "platform/admob_full_screen_ad.hpp"

namespace TorvexMediation {

class AdMobAds;

/// The AdMob SDK's answers: records each format's status in AdsManager, retries failed loads
/// after 2^min(6, failures) s, reloads full-screen ads after they close, pays the reward.
class AdmobEventListener : public engine::Component {
public:
    /// Sends each paid event of an AdMob ad of `format` to analytics, when analytics exists.
    static void ReportPaid(engine::Event<platform::admob::AdValue>& paid, AdFormat format);
    engine::Ref<AdMobAds> adMob;
    int appopenRetryAttempt = 0, bannerRetryAttempt = 0, sqaurebannerRetryAttempt = 0, interstitialRetryAttempt = 0,
        rewardedRetryAttempt = 0;

    /// Seconds before the retry after `failures` failures: 2, 4, 8, 16, 32, 64, 64, ...
    static float RetryDelay(int failures);

    void HandleBannerLoaded();
    void HandleBannerFailedToLoad(const platform::admob::AdError& error);
    void HandleSqaureBannerLoaded();
    void HandleSqaureBannerFailedToLoad(const platform::admob::AdError& error);
    void HandleInterstitialCallBack(std::shared_ptr<platform::admob::FullScreenAd> ad,
                                    std::optional<platform::admob::AdError> error);
    void HandleRewardBasedVideoLoaded(std::shared_ptr<platform::admob::FullScreenAd> ad,
                                      std::optional<platform::admob::AdError> error);
    void HandleApOpenLoaded(std::shared_ptr<platform::admob::FullScreenAd> ad,
                            std::optional<platform::admob::AdError> error);
    void HandleRewardBasedVideoRewarded(const platform::admob::Reward& reward);

    void RequestBanners();
    void RequestSqaureBanners();
    void RequestInterstitial();
    void RequestRewardBasedVideo();
    void LoadOpenAd();
    void GiveReward();
    void DisableAdsShowingBool();

private:
    void Retry(int& counter, const char* method, void (AdmobEventListener::*request)());
    void ClearShowingSoon();
};

} // namespace TorvexMediation
