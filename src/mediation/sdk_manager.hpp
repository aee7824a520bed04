#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "mediation/ad_types.hpp"
#include "platform/adjust.hpp"

namespace TorvexMediation {

class AdsManager;
class FirebaseManager;
class GDPRConsentHandler;
class LoadingScript;
class PluginsInitializerScript;

/// The order list of ad requests walked once per launch by the loading sequence.
struct AdsOrderScriptable {
    std::vector<std::string> AdsCallingOrder;
};

/// Root of the mediation layer: holds its components, starts the outside services and the ad
/// loading, routes every show request to the networks, and tells the splash when the game may go
/// on. One instance for the whole run, on an object that survives scene loads.
class SDKManager : public engine::Component {
public:
    static engine::Ref<SDKManager> Instance;
    /// A full-screen ad is up, or closed less than 1 s ago.
    static bool IsAdShowing;
    /// Start-up finished and the main-menu app-open step is done.
    static bool AppOpenShownOnMainMenu;

    engine::Ref<PluginsInitializerScript> pluginsInitializerScript;
    engine::Ref<AdsManager> adsManager;
    /// The run's ads manager and service starter, or null without a live SDK manager.
    static AdsManager* Ads();
    static PluginsInitializerScript* Plugins();
    engine::Ref<FirebaseManager> firebaseManager;
    engine::Ref<GDPRConsentHandler> gDPRConsentHandler;
    /// The splash screen's loading bar, while the splash is up.
    engine::Ref<LoadingScript> loadingScript;
    AdsOrderScriptable adsOrderScriptable;
    /// The attribution SDK's configuration: the project's app token (a setting, never in the
    /// code) and the environment it was started in (sandbox in testing mode).
    struct AdjustSettings {
        std::string appToken;
        platform::AdjustConfig::Environment environment = platform::AdjustConfig::Environment::Production;
    } adjust;
    /// Start-up has finished: the no-internet watch may act.
    bool StartCheckingInternetConnection = false;
    /// Seconds one ad request of the loading sequence may take before it counts as timed out.
    int AdRequestTimeOutValue = kDefaultAdRequestTimeOut;
    static constexpr int kDefaultAdRequestTimeOut = 8;
    /// Refuse ads on devices with 1024 MB of memory or less.
    bool DeviceCheck = true;
    /// The no-internet alert is enabled.
    bool InternetDialogue = true;
    /// Test configuration: the networks' published test ad units, test device registration.
    bool InTestingMode = false;

    /// Device memory above 1024 MB (or the check switched off).
    bool IsDeviceValid() const;
    /// The device's advertising identifier (a stored random identifier), or "" when the phone
    /// has no advertising-identifier service.
    static std::string GetAndroidAdvertiserId();
    /// Gives the device a new advertising identifier and returns it ("" when the service is
    /// missing); the networks see it from their next start.
    static std::string ResetAdvertiserId();

    /// Starts the whole layer: the ping log, the services in order, the ad loading.
    void StartMediationPlugin();
    /// Shows the app-open ad when `condition` holds and one is loaded; start-up counts as done
    /// 1 s later in every case.
    void AppOpenForMainMenu(bool condition);
    void AppOpenShown() { AppOpenShownOnMainMenu = true; }
    /// Switches the SDKs' own logging.
    void SetVerbose(bool on);
    /// Measures the network once; `callback(underControl, ping)` where under control means a
    /// round trip below remote "PingThresholdForMed" ms (120 before remote values arrive).
    void CheckInternetPing(std::string name, std::function<void(bool, long long)> callback);

    // The phone's own UI (sdk_manager_native.cpp).
    static constexpr const char* kNoInternetTitle = "No Internet Connection";
    static constexpr const char* kNoInternetMessage = "No Internet Connection, Please Connect To Internet To Proceed";
    /// Pauses the game and puts up the no-internet alert: one "OK" button, not cancellable. OK
    /// runs `okAction`, then the game resumes. False (and the game not left paused) when the
    /// phone refused the dialog.
    bool ShowDialog(std::function<void()> okAction);
    /// Opens the phone's Wi-Fi settings screen.
    void OpenInternetSettings();
    /// The phone's short toast.
    static void ShowToast(const std::string& message);

    // Show requests, routed to the networks.
    void ShowInterstitial();
    void ShowAdmobInterstital();
    void ShowMediationAd();
    void ShowRewardedVideo();
    bool IsVideoLoaded() const;
    void ShowAppOpen();
    void ShowBanner(BannerType type, BannerPosition position, bool BannerOnBottomAndSqaureBannerOnTop);
    void SetBannerStatus(bool status, BannerPosition position);
    void SetSquareBannerStatus(bool status, BannerPosition position);
    void ShowBannerr(BannerPosition position);
    void ShowSquareBanner(BannerPosition position);

    // The loading sequence (sdk_manager_loading.cpp).
    void StartRequestTimeOut(const std::string& timerName, int seconds, std::function<void()> callback);
    engine::Task StartLoadingAds();
    engine::Task StartRequestingAds();
    engine::Task RequestAdWrapper(std::string request);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    /// The banners asked for last, served again when a banner the layout wants loads later
    /// (a screen that opens before its banner arrived shows it once it arrives).
    struct BannerLayout {
        BannerType type = BannerType::NONE;
        BannerPosition position = BannerPosition::BottomCenter;
        bool flag = true;
    };
    BannerLayout m_banners;
    bool m_bannerLoaded = false, m_squareLoaded = false;
    bool m_started = false;
};

} // namespace TorvexMediation
