#pragma once
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "mediation/ad_types.hpp"
#include "mediation/analytics/analytics_manager.hpp"
#include "platform/max_types.hpp"

namespace TorvexMediation {

/// Drives the MAX mediation SDK: the first choice for interstitials, rewarded videos, banners and
/// MRecs. Full-screen shows measure the network first and fall back to AdMob when MAX has nothing
/// ready or the ping is too slow; banners fall back when MAX has none loaded.
class MaxAds : public engine::Component {
public:
    static engine::Ref<MaxAds> Instance;
    static bool SimpleBannerIsShowing;
    static bool SqaureBannerIsShowing;

    /// The mediation SDK key (a setting of the project, never written in the code).
    std::string MaxSdkKey;
    std::string InterstitialAdUnitId, RewardedAdUnitId, BannerAdUnitId, MRecAdUnitId;
    std::string RewardedInterstitialAdUnitId = "rewarded-interstitial-unit-not-used";
    int interstitialRetryAttempt = 0, rewardedRetryAttempt = 0;

    /// Seconds before the retry after `failures` consecutive failures: 2, 4, ... 64, 64.
    static float RetryDelay(int failures);

    void InitializeMaxMediation();
    void InitializeInterstitialAds();
    void InitializeRewardedAds();
    void LoadInterstitial();
    void LoadRewardedAd();
    void ShowInterstitial();
    void ShowRewardedAd();
    bool IsVideoLoaded() const;
    /// The answer to a load of the interstitial (or, with `rewarded`, the rewarded video) asked
    /// for now would be heard: the format's handlers are registered, or MAX has not started (the
    /// load then fails at once without asking the SDK).
    bool HearsLoadAnswer(bool rewarded) const;
    void InitializeBannerAds();
    void InitializeMRecAds();
    void ShowBanner(platform::max::AdViewPosition bannerPosition, BannerPosition adPosition);
    void ShowSquareBanner(platform::max::AdViewPosition MrecPosition, BannerPosition adPosition);
    void HideBanner();
    void HideSquareBanner();
    void GiveReward();
    void DisableAdsShowingBool();

    void Awake() override;
    void OnDestroy() override;

private:
    static bool ShowsBlocked();
    void ClearShowingSoon();
    void RevenuePaid(const platform::max::AdInfo& info, AdFormat format);
    bool m_interstitialHandlers = false, m_rewardedHandlers = false, m_bannerHandlers = false, m_mrecHandlers = false;
};

} // namespace TorvexMediation
