#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/math.hpp"
#include "platform/max_types.hpp"

namespace platform::max {

/// Events of one full-screen format.
struct FullScreenEvents {
    engine::Event<std::string, AdInfo> OnAdLoadedEvent;
    engine::Event<std::string, ErrorInfo> OnAdLoadFailedEvent;
    engine::Event<std::string, ErrorInfo, AdInfo> OnAdDisplayFailedEvent;
    engine::Event<std::string, AdInfo> OnAdDisplayedEvent;
    engine::Event<std::string, AdInfo> OnAdClickedEvent;
    engine::Event<std::string, AdInfo> OnAdHiddenEvent;
    engine::Event<std::string, Reward, AdInfo> OnAdReceivedRewardEvent; ///< rewarded only
    engine::Event<std::string, AdInfo> OnAdRevenuePaidEvent;
};

/// Events of one view format (banner or MRec).
struct ViewEvents {
    engine::Event<std::string, AdInfo> OnAdLoadedEvent;
    engine::Event<std::string, ErrorInfo> OnAdLoadFailedEvent;
    engine::Event<std::string, AdInfo> OnAdClickedEvent;
    engine::Event<std::string, AdInfo> OnAdRevenuePaidEvent;
};

/// The AppLovin MAX SDK (stand-in): key, initialisation, full-screen loads and shows, banner and
/// MRec views that load by themselves once created. Behaviour follows the "ads"/"max" services
/// settings; the event lists last as long as the app (the service host).
class MaxSdk {
public:
    static void SetSdkKey(std::string key);
    static void SetTestDeviceAdvertisingIdentifiers(std::vector<std::string> ids);
    static void SetVerboseLogging(bool on);
    /// The user's answer to the consent question for personalised ads. The SDK keeps it on the
    /// device (in the player store, "applovin_has_user_consent"), as the real one does, so it
    /// holds on later launches too.
    static void SetHasUserConsent(bool consent);
    /// The stored answer; empty while the app never gave one.
    static std::optional<bool> HasUserConsent();
    /// Starts the SDK; OnSdkInitializedEvent follows. Throws std::runtime_error when the settings
    /// say initialisation fails, or when no SDK key was set.
    static void InitializeSdk();
    static bool IsInitialized();

    static void LoadInterstitial(const std::string& unit);
    static bool IsInterstitialReady(const std::string& unit);
    static void ShowInterstitial(const std::string& unit);
    static void LoadRewardedAd(const std::string& unit);
    static bool IsRewardedAdReady(const std::string& unit);
    static void ShowRewardedAd(const std::string& unit);

    static void CreateBanner(const std::string& unit, AdViewPosition position);
    static void SetBannerExtraParameter(const std::string& unit, const std::string& key, const std::string& value);
    static void ShowBanner(const std::string& unit);
    static void HideBanner(const std::string& unit);
    static void UpdateBannerPosition(const std::string& unit, AdViewPosition position);
    /// By the top-left corner, in screen pixels from the screen's top-left.
    static void UpdateBannerPosition(const std::string& unit, float x, float y);
    static void CreateMRec(const std::string& unit, AdViewPosition position);
    static void ShowMRec(const std::string& unit);
    static void HideMRec(const std::string& unit);
    static void UpdateMRecPosition(const std::string& unit, AdViewPosition position);
    static void UpdateMRecPosition(const std::string& unit, float x, float y);

    static engine::Event<SdkConfiguration>& OnSdkInitializedEvent();
    static FullScreenEvents& Interstitial();
    static FullScreenEvents& Rewarded();
    static ViewEvents& Banner();
    static ViewEvents& MRec();
};

} // namespace platform::max
