/*
 * Requests, shows, hides and destroys AdMob ads, one object per format. A request is dropped until
 * initialization has succeeded; otherwise it destroys the old ad, starts a load and leaves the
 * answer to AdmobEventListener, which writes load statuses to AdsManager and puts full-screen ads
 * into this component's pointers. The show methods first ask ShowsBlocked, then use whatever the
 * pointers hold. Two static flags tell the listener whether a banner is on screen, and
 * SDKManager::IsAdShowing keeps an app-open ad from following an interstitial or rewarded video
 * when the app resumes.
 */
#include "mediation/networks/admob_ads.hpp"

#include <exception>

#include "engine/core/log.hpp"
#include "mediation/ads_manager.hpp"
#include "mediation/analytics/analytics_manager.hpp"
#include "mediation/networks/admob_event_listener.hpp"
#include "mediation/plugins_initializer_script.hpp"
#include "mediation/print.hpp"
#include "mediation/sdk_manager.hpp"
#include "platform/activity.hpp"
#include "platform/admob_mobile_ads.hpp"

namespace TorvexMediation {
using engine::Ref;
using namespace platform::admob;

// True from a show until the next hide, destroy or request. The listener reads both flags when a
// load finishes, to decide whether the view has to be hidden.
bool AdMobAds::SimpleBannerIsShowing = false;
bool AdMobAds::SqaureBannerIsShowing = false;

namespace {
AdsManager* Manager() { return SDKManager::Ads(); }
PluginsInitializerScript* Plugins() { return SDKManager::Plugins(); }
// InProgress, Failed and a missing plugins object all count as not initialized, so requests made
// in those states are dropped, not queued.
bool Initialized() {
    auto* p = Plugins();
    return p && p->AdmobIsInitialized == InitializationProcess::Successfull;
}
std::string PositionName(AdPosition p) { return p == AdPosition::Top ? "Top" : "Bottom"; }
std::string Bool(bool b) { return b ? "True" : "False"; }
// Failures of a show or hide are reported whatever "ShowVerbose" says; analytics picks them up
// from here once it exists.
void ReportError(const std::string& what, const std::exception& e) {
    const std::string text = "Error On " + what + ": " + e.what();
    engine::Log::Warning(text);
    if (auto a = AnalyticsManager::Instance) a->SendErrorsEvent(text);
}
void AdsEvent(AdsCall call) {
    if (auto a = AnalyticsManager::Instance) a->SendAdsEvent(AdsType::Admob, call);
}
void PaidTo(engine::Event<AdValue>& paid, AdFormat format) { AdmobEventListener::ReportPaid(paid, format); }
// Builds a fresh request for each load, so no load shares a request object with another format.
AdRequest Keyworded() { return AdRequest{{AdMobAds::kKeyword}}; }
} // namespace

// Static flags outlive a component, so a new one clears what an earlier one left behind; a stale
// true would make ShowBanner return early.
void AdMobAds::Awake() { SimpleBannerIsShowing = SqaureBannerIsShowing = false; }

void AdMobAds::Start() {
    platform::Activity::OnApplicationPause().Subscribe(*this, [this](bool pause) { OnApplicationPause(pause); });
}

// Both tests need an SDKManager: without one, nothing is blocked here.
bool AdMobAds::ShowsBlocked() {
    auto sdk = SDKManager::Instance;
    if (sdk && AdsManager::ReviewMode()) return true;
    return sdk && !sdk->IsDeviceValid();
}

// The order matters: the ad ids are settled before the SDK starts, and the status turns
// Successfull before LoadOpenAd is scheduled, because LoadOpenAd returns at once while
// Initialized() is false.
void AdMobAds::InitializeAdmob() {
    auto* plugins = Plugins();
    if (plugins) plugins->AdmobIsInitialized = InitializationProcess::InProgress;
    SetAdIDs();
    // The handlers change component fields and static flags without a lock, so the events have to
    // arrive on the main thread.
    MobileAds::SetRaiseAdEventsOnUnityMainThread(true);
    Ref<AdMobAds> self(this);
    try {
        MobileAds::Initialize([self] {
            if (!self) return;
            // Looks the plugins object up again instead of capturing the pointer, since this may
            // run well after InitializeAdmob has returned.
            if (auto* p = Plugins()) p->AdmobIsInitialized = InitializationProcess::Successfull;
            self->Invoke("LoadOpenAd", 0.5f, [self] {
                if (self) self->LoadOpenAd();
            });
        });
    } catch (const std::exception& e) {
        // A throw ends the start here: the status becomes Failed and each later request returns
        // early.
        if (plugins) plugins->AdmobIsInitialized = InitializationProcess::Failed;
        ReportError("MobileAds.Initialize", e);
    }
}

// Ids are read when a load starts, so this has to run before the first request. Outside testing
// mode, or without an SDKManager, the configured ids stay as they are. Both banner formats share
// one test unit.
void AdMobAds::SetAdIDs() {
    auto sdk = SDKManager::Instance;
    if (!sdk || !sdk->InTestingMode) return;
    AdmobBannerId = AdmobSquareBannerId = kTestBannerUnit;
    AdmobInterstitialId = kTestInterstitialUnit;
    AdmobRewardedId = kTestRewardedUnit;
    AdmobAppOpenId = kTestAppOpenUnit;
    AdmobNativeAdsId = kTestNativeUnit;
}

// ---- banner ----

void AdMobAds::RequestBanners() {
    if (!Initialized()) return;
    // Takes down the previous view first, so this component holds at most one banner view, and
    // clears the showing flag with it.
    DestroyBanner();
    request_Banner = Keyworded();
    bannerView = BannerView::Create(AdmobBannerId, AdSize::AnchoredAdaptive, AdPosition::Bottom);
    // The handlers capture the listener and not this component, and test it on each event because
    // it may be gone by then.
    Ref<AdmobEventListener> listener = admobEventListener;
    // Subscriptions come before LoadAd, so an answer that arrives quickly still finds its
    // handlers.
    bannerView->OnBannerAdLoaded.Subscribe([listener] {
        if (listener) listener->HandleBannerLoaded();
    });
    bannerView->OnBannerAdLoadFailed.Subscribe([listener](const AdError& e) {
        if (listener) listener->HandleBannerFailedToLoad(e);
    });
    bannerView->OnAdFullScreenContentOpened.Subscribe([] { Print::Message({Print::ADCallBackTag, "Admob Banner Opened event received"}); });
    bannerView->OnAdFullScreenContentClosed.Subscribe([] { Print::Message({Print::ADCallBackTag, "Admob Banner Closed event received"}); });
    PaidTo(bannerView->OnAdPaid, AdFormat::Banner);
    bannerView->LoadAd(request_Banner);
    // A requested banner stays out of sight until ShowBanner. The listener hides it once more when
    // the load finishes, unless it was shown in the meantime.
    bannerView->Hide();
    SimpleBannerIsShowing = false;
}

// Works without a view too, which RequestBanners relies on for its first call. Destroy comes
// before the reset because it lets the SDK drop its native view, which needs the pointer.
void AdMobAds::DestroyBanner() {
    if (bannerView) bannerView->Destroy();
    bannerView.reset();
    SimpleBannerIsShowing = false;
}

void AdMobAds::HideBanner() {
    if (!bannerView || !SimpleBannerIsShowing) return;
    try {
        // Cleared before the call, so even if Hide throws, the next ShowBanner is not turned away
        // by the flag.
        SimpleBannerIsShowing = false;
        bannerView->Hide();
    } catch (const std::exception& e) { ReportError("HideBanner", e); }
}

// Meant for the moment a load finishes. HideBanner would return early there, since the flag is
// false, so this one hides the view without asking the flag.
void AdMobAds::HideBannerOnLoadedCallback() {
    if (!bannerView) return;
    SimpleBannerIsShowing = false;
    bannerView->Hide();
}

// Needs both a live view and the Loaded status written by the listener; without an AdsManager the
// answer is false.
bool AdMobAds::IsBannerLoaded() const {
    auto* m = Manager();
    return bannerView && m && m->AdmobBannerCallBack == AdCallBack::Loaded;
}

// The load status is logged but not required: a view that is still loading may be shown, and the
// raised flag then stops the listener from hiding it when the ad arrives. While a banner is up, a
// second call returns without moving it, whatever position it asks for.
void AdMobAds::ShowBanner(AdPosition position) {
    if (ShowsBlocked()) return;
    auto* m = Manager();
    Print::Message({Print::ADCallTag, "Admob Banner", AdCallBackName(m ? m->AdmobBannerCallBack : AdCallBack::None)});
    if (!bannerView || SimpleBannerIsShowing) return;
    try {
        SimpleBannerIsShowing = true;
        simplebanneradposition = position;
        // A fixed position set in AdsManager wins over the requested edge. The casts cut fractions
        // off, so 12.7 becomes 12.
        if (m && m->UseSimpleBannerFixedPosition)
            bannerView->SetPosition(int(m->SimpleBannerPosition.x), int(m->SimpleBannerPosition.y));
        else
            bannerView->SetPosition(position);
        bannerView->Show();
        // Logs the requested edge, also when the fixed coordinates were used.
        Print::Message({Print::ADCallTag, "Admob Banner Position", PositionName(position)});
    } catch (const std::exception& e) { ReportError("ShowBanner", e); }
}

// ---- square banner ----

void AdMobAds::RequestSqaureBanners() {
    // Follows the same steps as RequestBanners but with its own view, request, flag and status, so
    // both banner formats can be live together. This one starts at the top, the plain banner at
    // the bottom.
    if (!Initialized()) return;
    DetroySqaureBanner();
    request_Banner2 = Keyworded();
    sqaurebannerView = BannerView::Create(AdmobSquareBannerId, AdSize::MediumRectangle, AdPosition::Top);
    Ref<AdmobEventListener> listener = admobEventListener;
    sqaurebannerView->OnBannerAdLoaded.Subscribe([listener] {
        if (listener) listener->HandleSqaureBannerLoaded();
    });
    sqaurebannerView->OnBannerAdLoadFailed.Subscribe([listener](const AdError& e) {
        if (listener) listener->HandleSqaureBannerFailedToLoad(e);
    });
    sqaurebannerView->OnAdFullScreenContentOpened.Subscribe(
        [] { Print::Message({Print::ADCallBackTag, "Admob Sqaure Banner Opened event received"}); });
    sqaurebannerView->OnAdFullScreenContentClosed.Subscribe(
        [] { Print::Message({Print::ADCallBackTag, "Admob Sqaure Banner Closed event received"}); });
    PaidTo(sqaurebannerView->OnAdPaid, AdFormat::SqaureBanner);
    sqaurebannerView->LoadAd(request_Banner2);
    sqaurebannerView->Hide();
    SqaureBannerIsShowing = false;
}

void AdMobAds::DetroySqaureBanner() {
    if (sqaurebannerView) sqaurebannerView->Destroy();
    sqaurebannerView.reset();
    SqaureBannerIsShowing = false;
}

void AdMobAds::HideSquareBanner() {
    if (!sqaurebannerView || !SqaureBannerIsShowing) return;
    try {
        SqaureBannerIsShowing = false;
        sqaurebannerView->Hide();
    } catch (const std::exception& e) { ReportError("HideSquareBanner", e); }
}

// Hides without asking the flag, for the same reason as HideBannerOnLoadedCallback.
void AdMobAds::HideSqaureBannerOnLoadedCallBack() {
    if (!sqaurebannerView) return;
    SqaureBannerIsShowing = false;
    sqaurebannerView->Hide();
}

bool AdMobAds::IsSqaureBannerLoaded() const {
    auto* m = Manager();
    return sqaurebannerView && m && m->AdmobSquareBannerCallBack == AdCallBack::Loaded;
}

// Same rules as ShowBanner: loading state is logged but not required, a banner already up is not
// moved, and the fixed position from AdsManager comes first.
void AdMobAds::ShowSquareBanner(AdPosition position) {
    if (ShowsBlocked()) return;
    auto* m = Manager();
    Print::Message({Print::ADCallTag, "Admob Square Banner", AdCallBackName(m ? m->AdmobSquareBannerCallBack : AdCallBack::None)});
    if (!sqaurebannerView || SqaureBannerIsShowing) return;
    try {
        SqaureBannerIsShowing = true;
        sqaurebanneradposition = position;
        if (m && m->UseSqaureBannerFixPosition)
            sqaurebannerView->SetPosition(int(m->SqaureBannerPosition.x), int(m->SqaureBannerPosition.y));
        else
            sqaurebannerView->SetPosition(position);
        sqaurebannerView->Show();
        Print::Message({Print::ADCallTag, "Admob Square Banner Position", PositionName(position)});
    } catch (const std::exception& e) { ReportError("ShowSquareBanner", e); }
}

// ---- interstitial and rewarded ----

void AdMobAds::RequestInterstitial() {
    if (!Initialized()) return;
    // From here until the listener stores the new ad the pointer is null, and ShowInterstitial
    // stops at its null test.
    DestroyIntersitial();
    request_Inter = Keyworded();
    Ref<AdmobEventListener> listener = admobEventListener;
    // The ad and the error are moved on to the listener, which takes over the shared ownership.
    FullScreenAd::LoadInterstitial(AdmobInterstitialId, request_Inter, [listener](auto ad, auto error) {
        if (listener) listener->HandleInterstitialCallBack(std::move(ad), std::move(error));
    });
}

void AdMobAds::DestroyIntersitial() {
    if (interstitial) interstitial->Destroy();
    interstitial.reset();
}

void AdMobAds::ShowInterstitial() {
    if (ShowsBlocked()) return;
    // Counts the attempt before looking for an ad, so a call with nothing loaded still sends
    // ShowCall; Impression follows after Show has returned.
    AdsEvent(AdsCall::ShowCall);
    if (!interstitial) return;
    const bool can = interstitial->CanShowAd();
    Print::Message({Print::ADCallTag, "Admob Intersitial", Bool(can)});
    if (!can) {
        Print::Message({Print::ADCallTag, "Admob Intersitial is not ready"});
        return;
    }
    // Set before Show, because a full-screen ad can pause and resume the app, and
    // OnApplicationPause reads this flag on the way back. The listener clears it one second after
    // the ad closes or fails to open.
    SDKManager::IsAdShowing = true;
    interstitial->Show();
    AdsEvent(AdsCall::Impression);
}

void AdMobAds::RequestRewardBasedVideo() {
    if (!Initialized()) return;
    DestroyRewardedAd();
    Ref<AdmobEventListener> listener = admobEventListener;
    FullScreenAd::LoadRewarded(AdmobRewardedId, Keyworded(), [listener](auto ad, auto error) {
        if (listener) listener->HandleRewardBasedVideoLoaded(std::move(ad), std::move(error));
    });
}

void AdMobAds::DestroyRewardedAd() {
    if (rewardBasedVideo) rewardBasedVideo->Destroy();
    rewardBasedVideo.reset();
}

// The reward is not paid here: the callback given to Show passes it to the listener, which pays it
// after a short delay.
void AdMobAds::ShowRewardBasedVideo() {
    if (ShowsBlocked()) return;
    if (!rewardBasedVideo) return;
    const bool can = rewardBasedVideo->CanShowAd();
    Print::Message({Print::ADCallTag, "Admob Rewarded Video", Bool(can)});
    if (!can) {
        Print::Message({Print::ADCallTag, "Admob Rewarded Video is not ready"});
        return;
    }
    SDKManager::IsAdShowing = true;
    Ref<AdmobEventListener> listener = admobEventListener;
    rewardBasedVideo->Show([listener](const Reward& r) {
        if (listener) listener->HandleRewardBasedVideoRewarded(r);
    });
}

// Asks the ad object itself and not the status in AdsManager, so an ad that can no longer be shown
// counts as not loaded.
bool AdMobAds::IsVideoLoaded() const { return rewardBasedVideo && rewardBasedVideo->CanShowAd(); }

// ---- app open ----

bool AdMobAds::IsAdAvailable() const {
    // The listener sets loadTime together with the pointer. An ad loaded at 10:00 is available
    // until just before 14:00; at exactly four hours the test fails.
    return request_appOpenAd && std::chrono::system_clock::now() - loadTime < kAppOpenLifetime;
}

void AdMobAds::LoadOpenAd() {
    if (!Initialized()) return;
    // Destroys an unused older ad before asking for a new one. After a close the pointer is
    // already null, and this step does nothing.
    DestroyAppOpenAd();
    Print::Message({Print::ADCallBackTag, "Admob AppOpen Starting loading appopen ad"});
    Ref<AdmobEventListener> listener = admobEventListener;
    FullScreenAd::LoadAppOpen(AdmobAppOpenId, AdRequest{}, [listener](auto ad, auto error) {
        if (listener) listener->HandleApOpenLoaded(std::move(ad), std::move(error));
    });
}

void AdMobAds::DestroyAppOpenAd() {
    if (request_appOpenAd) request_appOpenAd->Destroy();
    request_appOpenAd.reset();
}

void AdMobAds::ShowOpenAd() {
    if (ShowsBlocked()) return;
    // isShowingAd is raised by the listener's opened handler and lowered when the ad closes or
    // fails, so a resume during an app-open ad does not start a second one.
    if (!IsAdAvailable() || isShowingAd) {
        Print::Message({Print::ADCallBackTag, "Admob AppOpen not available", "IsAdAvailable", Bool(IsAdAvailable()),
                        "isShowingAd", Bool(isShowingAd)});
        return;
    }
    Print::Message({Print::ADCallBackTag, "Admob AppOpen shown"});
    try {
        request_appOpenAd->Show();
    } catch (const std::exception& e) { ReportError("ShowOpenAd", e); }
}

void AdMobAds::OnApplicationPause(bool pause) {
    // When an interstitial closes, the app can resume while IsAdShowing is still true, as the
    // listener clears it a second later; that gap keeps an app-open ad from appearing right behind
    // it.
    if (!pause && !SDKManager::IsAdShowing) ShowOpenAd();
}

} // namespace TorvexMediation
