/*
 * Drives the AppLovin MAX SDK and hands a show request to AdMob when MAX cannot serve it. Once the
 * SDK reports that it is ready, interstitial and rewarded handlers are attached after a delay; the
 * banner formats attach theirs when they are first set up. MAX events belong to the SDK and not to
 * a single ad, so each group is subscribed once, guarded by a flag. The handlers write statuses to
 * AdsManager, which the banner shows read, while the full-screen shows ask the SDK for readiness
 * after a ping check.
 */
#include "mediation/networks/max_ads.hpp"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/log.hpp"
#include "mediation/ads_manager.hpp"
#include "mediation/analytics/analytics_manager.hpp"
#include "mediation/custom_ads_script.hpp"
#include "mediation/firebase_manager.hpp"
#include "mediation/networks/admob_ads.hpp"
#include "mediation/plugins_initializer_script.hpp"
#include "mediation/print.hpp"
#include "platform/advertising_id_client.hpp"
#include "mediation/sdk_manager.hpp"
#include "platform/device_info.hpp"
#include "platform/firebase_analytics.hpp"
#include "platform/max_sdk.hpp"

namespace TorvexMediation {
using engine::Ref;
using namespace platform::max;

// Set by the first component to wake and cleared when that same component is destroyed.
Ref<MaxAds> MaxAds::Instance;
// These flags cover MAX banners alone; AdMobAds keeps its own pair with the same names for the
// banners it shows as a fallback.
bool MaxAds::SimpleBannerIsShowing = false;
bool MaxAds::SqaureBannerIsShowing = false;

namespace {
AdsManager* Manager() { return SDKManager::Ads(); }
PluginsInitializerScript* Plugins() { return SDKManager::Plugins(); }
// True after the SDK's initialized event. A missing plugins object, InProgress and Failed all give
// false.
bool Initialized() {
    auto* p = Plugins();
    return p && p->MaxMediationIsInitialized == InitializationProcess::Successfull;
}
void SetStatus(AdCallBack AdsManager::*field, AdCallBack value) { AdsManager::SetStatus(field, value); }
AdCallBack Status(AdCallBack AdsManager::*field) { return AdsManager::Status(field); }
std::string Name(const ErrorInfo& e) { return std::string(ErrorCodeName(e.Code)); }
// Read afresh for each banner show, so a changed value takes effect without a restart. A value
// below 1 sends banners to AdMob even when MAX has one loaded.
long long PingThreshold() { return FirebaseManager::GetKey(CustomAdsScript::PingThreshold).LongValue(); }
// Null when there is no AdsManager or it has no AdMob component; the fallbacks test for that.
AdMobAds* Admob() {
    auto* m = Manager();
    return m ? m->AdmobManager.get() : nullptr;
}
// Every position other than BottomCenter becomes Top.
platform::admob::AdPosition AdmobPosition(BannerPosition p) {
    return p == BannerPosition::BottomCenter ? platform::admob::AdPosition::Bottom : platform::admob::AdPosition::Top;
}
} // namespace

// The counter is raised before this is called, so the first failure waits 2 s, the fourth 16 s,
// and from the sixth on the wait stays at 64 s.
float MaxAds::RetryDelay(int failures) { return std::pow(2.0f, float(std::min(6, failures))); }

void MaxAds::Awake() {
    // A second component does not replace the first one.
    if (!Instance) Instance = this;
    // A new run of the app starts with nothing on screen.
    SimpleBannerIsShowing = SqaureBannerIsShowing = false;
}
void MaxAds::OnDestroy() {
    // The identity test keeps a second component's destruction from clearing the registered one.
    if (Instance.get() == this) Instance = nullptr;
}

// With DeviceCheck on, a device reporting 1024 MB is blocked and one reporting 1025 MB is not.
// Without an SDKManager this returns false, though the full-screen shows then stop at their own
// test.
bool MaxAds::ShowsBlocked() {
    auto sdk = SDKManager::Instance;
    if (sdk && AdsManager::ReviewMode()) return true;
    return sdk && sdk->DeviceCheck && platform::DeviceInfo::SystemMemorySizeMB() < 1025;
}

// Leaves IsAdShowing true for one more second, so the app's return to the foreground after an ad
// does not bring up an app-open ad.
void MaxAds::ClearShowingSoon() {
    Ref<MaxAds> self(this);
    Invoke("DisableAdsShowingBool", 1.0f, [self] {
        if (self) self->DisableAdsShowingBool();
    });
}

// The argument tells RewardFunction that MAX earned the reward.
void MaxAds::GiveReward() {
    if (auto ads = CustomAdsScript::Instance) ads->RewardFunction("max");
}
void MaxAds::DisableAdsShowingBool() { SDKManager::IsAdShowing = false; }

void MaxAds::InitializeMaxMediation() {
    auto* plugins = Plugins();
    if (plugins) plugins->MaxMediationIsInitialized = InitializationProcess::InProgress;
    Ref<MaxAds> self(this);
    // Subscribed before InitializeSdk, so the event cannot fire unheard.
    MaxSdk::OnSdkInitializedEvent().Subscribe([self](const SdkConfiguration&) {
        if (!self) return;
        if (auto* p = Plugins()) p->MaxMediationIsInitialized = InitializationProcess::Successfull;
        // During these four seconds MAX counts as initialized while nothing listens for
        // interstitial or rewarded answers; HearsLoadAnswer reports that gap. The delayed calls
        // attach handlers and do not load anything themselves.
        self->Invoke("InitializeInterstitialAds", 4.0f, [self] {
            if (self) self->InitializeInterstitialAds();
        });
        self->Invoke("InitializeRewardedAds", 4.0f, [self] {
            if (self) self->InitializeRewardedAds();
        });
    });
    // The SDK needs its key before it is initialized.
    MaxSdk::SetSdkKey(MaxSdkKey);
    try {
        // Inside the try together with the SDK start, so a throw from either marks the
        // initialization as Failed.
        const std::string gadId = SDKManager::GetAndroidAdvertiserId();
        // The identifier ties a player's ads together; the log shows only enough to tell two apart.
        Print::Message({Print::AnalyticsCall, "gadId", platform::AdvertisingIdClient::Masked(gadId)});
        auto sdk = SDKManager::Instance;
        // Test devices have to be registered before InitializeSdk to take effect. An empty id is
        // not passed on.
        if (sdk && sdk->InTestingMode && !gadId.empty()) MaxSdk::SetTestDeviceAdvertisingIdentifiers({gadId});
        MaxSdk::InitializeSdk();
    } catch (const std::exception& e) {
        if (plugins) plugins->MaxMediationIsInitialized = InitializationProcess::Failed;
        const std::string text = std::string("Error On MaxSdk.InitializeSdk: ") + e.what();
        engine::Log::Warning(text);
        if (auto a = AnalyticsManager::Instance) a->SendErrorsEvent(text);
    }
}

void MaxAds::InitializeInterstitialAds() {
    // A second subscription would handle each event twice: a single failed load would take the
    // counter from 0 to 2 and schedule two loads, one after 2 s and one after 4 s.
    if (m_interstitialHandlers) return;
    m_interstitialHandlers = true;
    Ref<MaxAds> self(this);
    auto& ev = MaxSdk::Interstitial();
    ev.OnAdLoadedEvent.Subscribe([self](const std::string&, const AdInfo&) {
        if (!self) return;
        SetStatus(&AdsManager::MaxIntersitialCallBack, AdCallBack::Loaded);
        // A success ends the run of failures, so the next one waits 2 s again instead of up to 64
        // s.
        self->interstitialRetryAttempt = 0;
        Print::Message({Print::ADCallBackTag, "MAX Interstitial loaded"});
    });
    ev.OnAdLoadFailedEvent.Subscribe([self](const std::string&, const ErrorInfo& e) {
        if (!self) return;
        SetStatus(&AdsManager::MaxIntersitialCallBack, AdCallBack::Failed);
        self->interstitialRetryAttempt += 1;
        Print::Message({Print::ADCallBackTag, "MAX Interstitial failed to load with error code", Name(e)});
        // With the third failure in a row the counter is 3 and the next load starts after 8 s.
        self->Invoke("LoadInterstitial", RetryDelay(self->interstitialRetryAttempt), [self] {
            if (self) self->LoadInterstitial();
        });
    });
    ev.OnAdDisplayFailedEvent.Subscribe([self](const std::string&, const ErrorInfo& e, const AdInfo&) {
        if (!self) return;
        Print::Message({Print::ADCallBackTag, "MAX Interstitial failed to display with error code: ", Name(e)});
        // ShowInterstitial raised IsAdShowing before the SDK tried to display the ad, so a failed
        // display has to lower it too.
        self->ClearShowingSoon();
    });
    ev.OnAdHiddenEvent.Subscribe([self](const std::string&, const AdInfo&) {
        if (!self) return;
        Print::Message({Print::ADCallBackTag, "MAX Interstitial dismissed"});
        // Must come before LoadInterstitial, which may write Failed right away when MAX is not
        // initialized; the other order would overwrite that answer with None.
        SetStatus(&AdsManager::MaxIntersitialCallBack, AdCallBack::None);
        self->LoadInterstitial();
        self->ClearShowingSoon();
    });
    ev.OnAdRevenuePaidEvent.Subscribe([self](const std::string&, const AdInfo& info) {
        Print::Message({Print::ADCallBackTag, "MAX Interstitial revenue paid"});
        if (self) self->RevenuePaid(info, AdFormat::Interstitial);
    });
}

void MaxAds::InitializeRewardedAds() {
    // Guarded for the same reason as the interstitial handlers; here a second subscription would
    // also pay each reward twice.
    if (m_rewardedHandlers) return;
    m_rewardedHandlers = true;
    Ref<MaxAds> self(this);
    auto& ev = MaxSdk::Rewarded();
    ev.OnAdLoadedEvent.Subscribe([self](const std::string&, const AdInfo&) {
        if (!self) return;
        SetStatus(&AdsManager::MaxRewardedCallBack, AdCallBack::Loaded);
        self->rewardedRetryAttempt = 0;
        Print::Message({Print::ADCallBackTag, "MAX Rewarded Video loaded"});
    });
    ev.OnAdLoadFailedEvent.Subscribe([self](const std::string&, const ErrorInfo& e) {
        if (!self) return;
        SetStatus(&AdsManager::MaxRewardedCallBack, AdCallBack::Failed);
        self->rewardedRetryAttempt += 1;
        Print::Message({Print::ADCallBackTag, "MAX Rewarded Video failed to load with error code", Name(e)});
        // Counts and waits separately from the interstitial, so trouble with one format does not
        // slow down the other.
        self->Invoke("LoadRewardedAd", RetryDelay(self->rewardedRetryAttempt), [self] {
            if (self) self->LoadRewardedAd();
        });
    });
    ev.OnAdDisplayFailedEvent.Subscribe([self](const std::string&, const ErrorInfo& e, const AdInfo&) {
        if (!self) return;
        Print::Message({Print::ADCallBackTag, "MAX Rewarded Video failed to display with error code", Name(e)});
        self->ClearShowingSoon();
    });
    ev.OnAdDisplayedEvent.Subscribe(
        [](const std::string&, const AdInfo&) { Print::Message({Print::ADCallBackTag, "MAX Rewarded Video displayed"}); });
    ev.OnAdClickedEvent.Subscribe(
        [](const std::string&, const AdInfo&) { Print::Message({Print::ADCallBackTag, "MAX Rewarded Video clicked"}); });
    ev.OnAdHiddenEvent.Subscribe([self](const std::string&, const AdInfo&) {
        if (!self) return;
        Print::Message({Print::ADCallBackTag, "MAX Rewarded Video dismissed"});
        // Set before the reload for the same reason as with the interstitial: LoadRewardedAd may
        // write Failed at once.
        SetStatus(&AdsManager::MaxRewardedCallBack, AdCallBack::None);
        self->LoadRewardedAd();
        self->ClearShowingSoon();
    });
    // Payment hangs on this event and not on the hidden event, so a video dismissed without a
    // reward pays nothing. The reward is given after 0.5 s, before the flag is cleared at 1 s.
    ev.OnAdReceivedRewardEvent.Subscribe([self](const std::string&, const Reward&, const AdInfo&) {
        if (!self) return;
        Print::Message({Print::ADCallBackTag, "MAX Rewarded Video received reward"});
        self->ClearShowingSoon();
        self->Invoke("GiveReward", 0.5f, [self] {
            if (self) self->GiveReward();
        });
    });
    ev.OnAdRevenuePaidEvent.Subscribe([self](const std::string&, const AdInfo& info) {
        Print::Message({Print::ADCallBackTag, "MAX Rewarded Video revenue paid"});
        if (self) self->RevenuePaid(info, AdFormat::Rewarded);
    });
}

// Without an initialized SDK no event would ever answer this load, so Failed is written here at
// once and code that watches the status still gets a result. No retry is scheduled in that case.
void MaxAds::LoadInterstitial() {
    if (Initialized()) MaxSdk::LoadInterstitial(InterstitialAdUnitId);
    else SetStatus(&AdsManager::MaxIntersitialCallBack, AdCallBack::Failed);
}

void MaxAds::LoadRewardedAd() {
    if (Initialized()) MaxSdk::LoadRewardedAd(RewardedAdUnitId);
    else SetStatus(&AdsManager::MaxRewardedCallBack, AdCallBack::Failed);
}

// Tells whether a load started now will end in a status. Before initialization it will, because
// the load methods write Failed themselves. After it, the answer comes through the event handlers,
// so it is true once those of the asked format are attached. If the SDK reports ready at 0 s and
// the handlers follow at 4 s, the result is false in between.
bool MaxAds::HearsLoadAnswer(bool rewarded) const {
    return !Initialized() || (rewarded ? m_rewardedHandlers : m_interstitialHandlers);
}

// Asks the SDK directly, so it does not depend on the handlers being attached.
bool MaxAds::IsVideoLoaded() const { return MaxSdk::IsRewardedAdReady(RewardedAdUnitId); }

// Returns before anything is shown: the choice between MAX and AdMob falls in the ping callback.
// Without an SDKManager there is no ping and neither network is asked.
void MaxAds::ShowInterstitial() {
    if (ShowsBlocked()) return;
    auto sdk = SDKManager::Instance;
    if (!sdk) return;
    Ref<MaxAds> self(this);
    sdk->CheckInternetPing("OnMaxIntersitial-PingCheck", [self](bool underControl, long long) {
        if (!self) return;
        // Checked inside the callback, since the ad's state may change while the ping runs.
        const bool ready = MaxSdk::IsInterstitialReady(self->InterstitialAdUnitId);
        Print::Message({Print::ADCallTag, "Max Intersitial", ready ? "True" : "False"});
        auto analytics = AnalyticsManager::Instance;
        // Sent whichever way the choice goes. On the fallback path AdMobAds::ShowInterstitial
        // sends its own ShowCall for AdMob, so one request can count once for each network.
        if (analytics) analytics->SendAdsEvent(AdsType::Mediation, AdsCall::ShowCall);
        // Both conditions are needed: a ready MAX ad still gives way to AdMob when underControl is
        // false.
        if (underControl && ready) {
            // Raised before the ad opens, because the app may pause and resume around it. The
            // hidden and display-failed handlers lower it again.
            SDKManager::IsAdShowing = true;
            MaxSdk::ShowInterstitial(self->InterstitialAdUnitId);
            if (analytics) analytics->SendAdsEvent(AdsType::Mediation, AdsCall::Impression);
            return;
        }
        Print::Message({Print::ADCallTag, "Max Intersitial is not ready calling admob for ad"});
        if (auto* admob = Admob()) admob->ShowInterstitial();
    });
}

// Takes the same path as ShowInterstitial: a ping first, then MAX if it is ready and the ping is
// under control, otherwise AdMob's rewarded video.
void MaxAds::ShowRewardedAd() {
    if (ShowsBlocked()) return;
    auto sdk = SDKManager::Instance;
    if (!sdk) return;
    Ref<MaxAds> self(this);
    sdk->CheckInternetPing("OnMaxRewarded-PingCheck", [self](bool underControl, long long) {
        if (!self) return;
        const bool ready = MaxSdk::IsRewardedAdReady(self->RewardedAdUnitId);
        Print::Message({Print::ADCallTag, "MAX Rewarded Video", ready ? "True" : "False"});
        if (underControl && ready) {
            SDKManager::IsAdShowing = true;
            MaxSdk::ShowRewardedAd(self->RewardedAdUnitId);
            return;
        }
        Print::Message({Print::ADCallTag, "MAX Rewarded Video is not ready calling admob ad"});
        if (auto* admob = Admob()) admob->ShowRewardBasedVideo();
    });
}

void MaxAds::InitializeBannerAds() {
    // Only the subscriptions are limited to one time; the code below runs on every call. A call
    // made before MAX is ready therefore sets Failed, and a later call can still create the
    // banner.
    if (!m_bannerHandlers) {
        m_bannerHandlers = true;
        auto& ev = MaxSdk::Banner();
        ev.OnAdLoadedEvent.Subscribe([](const std::string&, const AdInfo&) {
            SetStatus(&AdsManager::MaxBannerCallBack, AdCallBack::Loaded);
            Print::Message({Print::ADCallBackTag, "MAX Banner ad loaded"});
        });
        ev.OnAdLoadFailedEvent.Subscribe([](const std::string&, const ErrorInfo& e) {
            SetStatus(&AdsManager::MaxBannerCallBack, AdCallBack::Failed);
            Print::Message({Print::ADCallBackTag, "MAX Banner failed to load with error code: ", Name(e)});
        });
        ev.OnAdClickedEvent.Subscribe([](const std::string&, const AdInfo&) { Print::Message({Print::ADCallBackTag, "MAX Banner clicked"}); });
        // The revenue handler is the one that needs the component; the others write to AdsManager
        // or log.
        Ref<MaxAds> self(this);
        ev.OnAdRevenuePaidEvent.Subscribe([self](const std::string&, const AdInfo& info) {
            Print::Message({Print::ADCallBackTag, "MAX Banner revenue paid"});
            if (self) self->RevenuePaid(info, AdFormat::Banner);
        });
    }
    if (Initialized()) {
        MaxSdk::CreateBanner(BannerAdUnitId, AdViewPosition::TopCenter);
        // Asks for the standard banner size instead of one adapted to the screen width.
        MaxSdk::SetBannerExtraParameter(BannerAdUnitId, "adaptive_banner", "false");
    } else {
        SetStatus(&AdsManager::MaxBannerCallBack, AdCallBack::Failed);
    }
    // Acts when an earlier banner was up: it takes that one down and clears the flag, so
    // ShowBanner does not take the banner for one already on screen.
    HideBanner();
}

void MaxAds::InitializeMRecAds() {
    // Built like InitializeBannerAds: handlers once, creation on each call, and Failed when MAX is
    // not ready.
    if (!m_mrecHandlers) {
        m_mrecHandlers = true;
        auto& ev = MaxSdk::MRec();
        ev.OnAdLoadedEvent.Subscribe([](const std::string&, const AdInfo&) {
            SetStatus(&AdsManager::MaxSquareBannerCallBack, AdCallBack::Loaded);
            Print::Message({Print::ADCallBackTag, "MAX SqaureBanner ad loaded"});
        });
        ev.OnAdLoadFailedEvent.Subscribe([](const std::string&, const ErrorInfo& e) {
            SetStatus(&AdsManager::MaxSquareBannerCallBack, AdCallBack::Failed);
            Print::Message({Print::ADCallBackTag, "MAX SqaureBanner ad failed to load with error code", Name(e)});
        });
        ev.OnAdClickedEvent.Subscribe(
            [](const std::string&, const AdInfo&) { Print::Message({Print::ADCallBackTag, "MAX SqaureBanner ad clicked"}); });
        Ref<MaxAds> self(this);
        ev.OnAdRevenuePaidEvent.Subscribe([self](const std::string&, const AdInfo& info) {
            Print::Message({Print::ADCallBackTag, "MAX SqaureBanner ad revenue paid"});
            if (self) self->RevenuePaid(info, AdFormat::SqaureBanner);
        });
    }
    if (Initialized()) MaxSdk::CreateMRec(MRecAdUnitId, AdViewPosition::BottomCenter);
    else SetStatus(&AdsManager::MaxSquareBannerCallBack, AdCallBack::Failed);
    HideSquareBanner();
}

// Takes one position for MAX and another for the AdMob fallback, so the two networks may use
// different edges. With a loaded banner and a threshold of 1, the first call shows MAX and a
// second one does nothing. With a threshold of 0, or any status other than Loaded, the call goes
// to AdMob.
void MaxAds::ShowBanner(AdViewPosition bannerPosition, BannerPosition adPosition) {
    if (ShowsBlocked()) return;
    const AdCallBack status = Status(&AdsManager::MaxBannerCallBack);
    Print::Message({Print::ADCallTag, "MAX Banner", AdCallBackName(status)});
    const long long threshold = PingThreshold();
    if (!SimpleBannerIsShowing && status == AdCallBack::Loaded && threshold >= 1) {
        SimpleBannerIsShowing = true;
        MaxSdk::ShowBanner(BannerAdUnitId);
        auto* m = Manager();
        // Coordinates set in AdsManager win over the requested position and are passed on as they
        // are, whereas AdMobAds casts them to int.
        if (m && m->UseSimpleBannerFixedPosition)
            MaxSdk::UpdateBannerPosition(BannerAdUnitId, m->SimpleBannerPosition.x, m->SimpleBannerPosition.y);
        else
            MaxSdk::UpdateBannerPosition(BannerAdUnitId, bannerPosition);
        Print::Message({Print::ADCallTag, "MAX Banner Position", AdViewPositionName(bannerPosition)});
        return;
    }
    // Reached with a usable MAX banner only when it is already showing, so there is nothing to do;
    // going on would put an AdMob banner up beside it.
    if (status == AdCallBack::Loaded && threshold > 0) return;
    Print::Message({Print::ADCallTag, "MAX Banner is not loaded calling admob banner", SimpleBannerIsShowing ? "True" : "False",
                    AdCallBackName(status)});
    if (auto* admob = Admob()) admob->ShowBanner(AdmobPosition(adPosition));
}

// Decides as ShowBanner does, using the square banner's own status, flag and fixed position.
void MaxAds::ShowSquareBanner(AdViewPosition MrecPosition, BannerPosition adPosition) {
    if (ShowsBlocked()) return;
    const AdCallBack status = Status(&AdsManager::MaxSquareBannerCallBack);
    Print::Message({Print::ADCallTag, "MAX SqaureBanner", AdCallBackName(status)});
    const long long threshold = PingThreshold();
    if (!SqaureBannerIsShowing && status == AdCallBack::Loaded && threshold >= 1) {
        SqaureBannerIsShowing = true;
        MaxSdk::ShowMRec(MRecAdUnitId);
        auto* m = Manager();
        if (m && m->UseSqaureBannerFixPosition)
            MaxSdk::UpdateMRecPosition(MRecAdUnitId, m->SqaureBannerPosition.x, m->SqaureBannerPosition.y);
        else
            MaxSdk::UpdateMRecPosition(MRecAdUnitId, MrecPosition);
        Print::Message({Print::ADCallTag, "MAX SqaureBanner Position", AdViewPositionName(MrecPosition)});
        return;
    }
    // The MAX square banner is already up, so AdMob is not asked for a second one.
    if (status == AdCallBack::Loaded && threshold > 0) return;
    Print::Message({Print::ADCallTag, "MAX SqaureBanner is not loaded calling admob sqaure banner"});
    if (auto* admob = Admob()) admob->ShowSquareBanner(AdmobPosition(adPosition));
}

// Touches the MAX banner alone. An AdMob banner shown as the fallback has its own flag and is
// hidden through AdMobAds.
void MaxAds::HideBanner() {
    if (!SimpleBannerIsShowing) return;
    SimpleBannerIsShowing = false;
    MaxSdk::HideBanner(BannerAdUnitId);
}

void MaxAds::HideSquareBanner() {
    if (!SqaureBannerIsShowing) return;
    SqaureBannerIsShowing = false;
    MaxSdk::HideMRec(MRecAdUnitId);
}

// Reports each paid impression twice: to Firebase in any case, and to the analytics manager when
// one exists. MAX gives revenue in whole US dollars, so 0.005 is half a cent, unlike AdMob's
// micros. The ad_format value is the SDK's own text, while the format argument is this program's
// enum.
void MaxAds::RevenuePaid(const AdInfo& info, AdFormat format) {
    platform::FirebaseAnalytics::LogEvent("ad_impression", {{"ad_platform", "AppLovin"},
                                                           {"ad_source", info.NetworkName},
                                                           {"ad_unit_name", info.AdUnitIdentifier},
                                                           {"ad_format", info.AdFormat},
                                                           {"value", info.Revenue},
                                                           {"currency", "USD"}});
    if (auto a = AnalyticsManager::Instance) a->PaidEventMediation(info.Revenue, info.NetworkName, info.AdUnitIdentifier, format);
}

} // namespace TorvexMediation
