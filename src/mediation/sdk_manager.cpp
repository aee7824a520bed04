/*
 * Starts the ad services and passes the game's show requests on to the AdMob and MAX objects held
 * by adsManager. Awake publishes the instance, StartMediationPlugin then launches two coroutines
 * side by side, one for the services and one for the ad loading, and AppOpenForMainMenu closes the
 * start-up. The callback statuses on adsManager link loading to display: Update compares them with
 * the previous frame and replays the last banner layout when a wanted banner arrives. Without an
 * adsManager, banner and interstitial requests show nothing.
 */
#include "mediation/sdk_manager.hpp"

#include <exception>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "mediation/ads_manager.hpp"
#include "mediation/analytics/analytics_manager.hpp"
#include "mediation/custom_ads_script.hpp"
#include "mediation/firebase_manager.hpp"
#include "mediation/internet_connectivity.hpp"
#include "mediation/networks/admob_ads.hpp"
#include "mediation/networks/max_ads.hpp"
#include "mediation/plugins_initializer_script.hpp"
#include "mediation/print.hpp"
#include "mediation/start_up_timeline.hpp"
#include "platform/advertising_id_client.hpp"
#include "platform/device_info.hpp"

namespace TorvexMediation {
using namespace engine;

Ref<SDKManager> SDKManager::Instance;
bool SDKManager::IsAdShowing = false;
bool SDKManager::AppOpenShownOnMainMenu = false;

namespace {
constexpr long long kPingThresholdBeforeRemoteValues = 120;

// Ends a failed show request here, so the exception does not reach the game. The text goes to the
// log every time and to analytics only while an instance exists. The caller's text brings its own
// separator, as in "Error On ShowMediationAd: ".
void ReportError(const char* what, const std::exception& e) {
    const std::string text = std::string(what) + e.what();
    Log::Warning(text);
    if (auto a = AnalyticsManager::Instance) a->SendErrorsEvent(text);
}
} // namespace

void SDKManager::Awake() {
    Instance = this;
    // Begin clears the steps kept so far, so it has to run before the first Mark of the launch.
    StartUpTimeline::Begin();
    // A new run of the app: nothing is on screen and start-up has not finished.
    IsAdShowing = false;
    AppOpenShownOnMainMenu = false;
    GameObject::DontDestroyOnLoad(&gameObject());
}

void SDKManager::Update() {
    if (!adsManager) return;
    const AdsManager& m = *adsManager;
    const bool banner = m.MaxBannerCallBack == AdCallBack::Loaded || m.AdmobBannerCallBack == AdCallBack::Loaded;
    const bool square = m.MaxSquareBannerCallBack == AdCallBack::Loaded || m.AdmobSquareBannerCallBack == AdCallBack::Loaded;
    const bool wantsBanner = m_banners.type == BannerType::SimpleBanner || m_banners.type == BannerType::Both;
    const bool wantsSquare = m_banners.type == BannerType::SqaureBanner || m_banners.type == BannerType::Both;
    // Only on the frame a wanted banner becomes ready: the networks keep a shown banner up by
    // themselves, and asking every frame would flicker it.
    const bool arrived = (banner && !m_bannerLoaded && wantsBanner) || (square && !m_squareLoaded && wantsSquare);
    // Both flags are stored even when the layout wants neither banner. With SimpleBanner, a banner
    // that turns Loaded on frame 10 gives arrived = true there and false on frame 11; if its
    // status leaves Loaded and returns, it counts as a new arrival.
    m_bannerLoaded = banner;
    m_squareLoaded = square;
    if (arrived) ShowBanner(m_banners.type, m_banners.position, m_banners.flag);
}

void SDKManager::OnDestroy() {
    // A newer manager may have replaced Instance in its own Awake; the old one must not clear that
    // reference.
    if (Instance.get() == this) Instance = nullptr;
}

bool SDKManager::IsDeviceValid() const { return !DeviceCheck || platform::DeviceInfo::SystemMemorySizeMB() > 1024; }

std::string SDKManager::GetAndroidAdvertiserId() {
    try {
        return platform::AdvertisingIdClient::GetAdvertisingIdInfo().id;
    } catch (const std::exception& e) {
        Print::Message({Print::ErrorTag, "GetAndroidAdvertiserId", e.what()});
        return "";
    }
}

std::string SDKManager::ResetAdvertiserId() {
    try {
        return platform::AdvertisingIdClient::ResetAdvertisingId();
    } catch (const std::exception& e) {
        Print::Message({Print::ErrorTag, "ResetAdvertiserId", e.what()});
        return "";
    }
}

void SDKManager::StartMediationPlugin() {
    if (m_started) return;
    // Set before anything is launched, and not reset here, so a second call cannot start the
    // services or the loading sequence twice.
    m_started = true;
    StartUpTimeline::Mark("services starting");
    CheckInternetPing("Checking Ping", [](bool, long long ping) {
        Print::Message({Print::SDKTag, "Ping Value", std::to_string(ping)});
    });
    // The two coroutines need no fixed order between them: StartLoadingAds waits by itself until
    // both networks report that their start has finished.
    if (pluginsInitializerScript) pluginsInitializerScript->StartCoroutine(pluginsInitializerScript->StartInitializingPlugins());
    StartCoroutine(StartLoadingAds());
}

void SDKManager::AppOpenForMainMenu(bool condition) {
    if (condition && adsManager && adsManager->AppOpenCallBack == AdCallBack::Loaded) {
        StartUpTimeline::Mark("app-open ad asked for");
        adsManager->ShowAppOpen();
    }
    // The call runs a second later, when this object may be gone, so it holds a Ref it can test
    // instead of a bare this.
    Ref<SDKManager> self(this);
    Invoke("AppOpenShown", 1.0f, [self] {
        if (!self) return;
        self->AppOpenShown();
        StartUpTimeline::Mark("start-up ready");
    });
}

void SDKManager::SetVerbose(bool) {
    // The stand-in SDKs' own logs follow "ShowVerbose" through Print; nothing else to switch.
}

void SDKManager::CheckInternetPing(std::string name, std::function<void(bool, long long)> callback) {
    // The remote threshold is read only once Firebase has reported success; until then, or without
    // a firebaseManager, 120 ms applies.
    long long threshold = kPingThresholdBeforeRemoteValues;
    if (firebaseManager && firebaseManager->FirebaseInitialized == InitializationProcess::Successfull)
        threshold = FirebaseManager::GetKey(CustomAdsScript::PingThreshold).LongValue();
    // Each measurement gets its own object, named after the caller's text and kept across scene
    // loads, so a scene change does not cut off the answer.
    auto& go = GameObject::Create(name);
    GameObject::DontDestroyOnLoad(&go);
    go.AddComponent<InternetConnectivity>().CheckInternetConnection(1.0f, threshold, std::move(callback));
}

void SDKManager::ShowInterstitial() {
    // The remote value is read on each request, so a changed setting takes effect at the next
    // interstitial. Values other than 0 and 1 show nothing.
    switch (std::int32_t(FirebaseManager::GetKey(CustomAdsScript::AdType).LongValue())) {
    case 0: ShowAdmobInterstital(); break;
    case 1: ShowMediationAd(); break;
    default: break;
    }
}

void SDKManager::ShowAdmobInterstital() {
    try {
        if (adsManager && adsManager->AdmobManager) adsManager->AdmobManager->ShowInterstitial();
    } catch (const std::exception& e) { ReportError("Error On ShowAdmobInterstital: ", e); }
}

void SDKManager::ShowMediationAd() {
    try {
        if (adsManager && adsManager->maxAds) adsManager->maxAds->ShowInterstitial();
    } catch (const std::exception& e) { ReportError("Error On ShowMediationAd: ", e); }
}

bool SDKManager::IsVideoLoaded() const {
    if (!adsManager) return false;
    return (adsManager->AdmobManager && adsManager->AdmobManager->IsVideoLoaded()) ||
           (adsManager->maxAds && adsManager->maxAds->IsVideoLoaded());
}

void SDKManager::ShowRewardedVideo() {
    try {
        if (IsVideoLoaded()) adsManager->maxAds->ShowRewardedAd();
        else ShowToast("No Video Available");
    } catch (const std::exception& e) { ReportError("Error On ShowRewardedVideo: ", e); }
}

void SDKManager::ShowAppOpen() {
    if (adsManager && adsManager->AdmobManager) adsManager->AdmobManager->ShowOpenAd();
}

void SDKManager::ShowBanner(BannerType type, BannerPosition position, bool flag) {
    // Recorded before anything is shown, and even when no banner has loaded yet, because Update
    // replays exactly this layout later.
    m_banners = BannerLayout{type, position, flag};
    switch (type) {
    case BannerType::SimpleBanner:
        SetSquareBannerStatus(false, position);
        SetBannerStatus(true, position);
        break;
    case BannerType::SqaureBanner:
        SetBannerStatus(false, position);
        SetSquareBannerStatus(true, position);
        break;
    case BannerType::Both:
        // The two banners take opposite edges and position is ignored: flag true puts the simple
        // banner at the bottom and the square one at the top, false swaps them.
        SetBannerStatus(true, flag ? BannerPosition::BottomCenter : BannerPosition::TopCenter);
        SetSquareBannerStatus(true, flag ? BannerPosition::TopCenter : BannerPosition::BottomCenter);
        break;
    default:
        SetBannerStatus(false, position);
        SetSquareBannerStatus(false, position);
        break;
    }
}

void SDKManager::SetBannerStatus(bool status, BannerPosition position) {
    if (!adsManager) return;
    // Both networks are hidden first, even when the banner is about to be shown again, so one left
    // up by either network does not stay beside the new one.
    if (adsManager->maxAds) adsManager->maxAds->HideBanner();
    if (adsManager->AdmobManager) adsManager->AdmobManager->HideBanner();
    if (status) ShowBannerr(position);
}

void SDKManager::SetSquareBannerStatus(bool status, BannerPosition position) {
    if (!adsManager) return;
    if (adsManager->maxAds) adsManager->maxAds->HideSquareBanner();
    if (adsManager->AdmobManager) adsManager->AdmobManager->HideSquareBanner();
    if (status) ShowSquareBanner(position);
}

namespace {
platform::max::AdViewPosition MaxPosition(BannerPosition p) {
    // Two places are enough here: TopCenter stays at the top, and every other BannerPosition lands
    // at the bottom centre.
    return p == BannerPosition::TopCenter ? platform::max::AdViewPosition::TopCenter
                                          : platform::max::AdViewPosition::BottomCenter;
}
} // namespace

void SDKManager::ShowBannerr(BannerPosition position) {
    if (adsManager && adsManager->maxAds) adsManager->maxAds->ShowBanner(MaxPosition(position), position);
}

void SDKManager::ShowSquareBanner(BannerPosition position) {
    if (adsManager && adsManager->maxAds) adsManager->maxAds->ShowSquareBanner(MaxPosition(position), position);
}

AdsManager* SDKManager::Ads() {
    // The result is a borrowed raw pointer that does not turn null when the manager is destroyed;
    // fetch it again for each use instead of storing it.
    auto sdk = Instance;
    return sdk ? sdk->adsManager.get() : nullptr;
}

PluginsInitializerScript* SDKManager::Plugins() {
    auto sdk = Instance;
    return sdk ? sdk->pluginsInitializerScript.get() : nullptr;
}

} // namespace TorvexMediation
