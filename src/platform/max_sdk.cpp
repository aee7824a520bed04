#include "platform/max_sdk.hpp"

#include <map>
#include <stdexcept>

#include "engine/prefs/player_prefs.hpp"
#include "platform/ad_network_behaviour.hpp"
#include "platform/service_host.hpp"
#include "platform/test_ad_screen.hpp"
#include "platform/partners.hpp"

namespace platform::max {

namespace {
struct Unit {
    bool loading = false;
    bool ready = false;
};
struct View {
    bool created = false;
    bool loaded = false;
    bool shown = false;
    bool paid = false;
    AdViewPosition position = AdViewPosition::BottomCenter;
    std::optional<engine::Vector2> fixed;
    std::map<std::string, std::string> extras;
};
struct State {
    std::string key;
    std::vector<std::string> testDevices;
    bool verbose = false;
    bool started = false;
    bool initialized = false;
    std::map<std::string, Unit> interstitials, rewarded;
    std::map<std::string, View> banners, mrecs;
    engine::Event<SdkConfiguration> onInitialized;
    FullScreenEvents interstitialEvents, rewardedEvents;
    ViewEvents bannerEvents, mrecEvents;
};
State& S() { return ServiceHost::Get().State<State>(); }
const AdNetworkBehaviour& B() { return AdsBehaviour::Current().max; }
AdFormatBehaviour Reachable(const AdFormatBehaviour& b) {
    return b.AsTheNetworkAllows(int(ErrorCode::NoNetwork), kMaxNoConnectionMessage);
}

AdInfo Info(const std::string& unit, const char* format, double revenue) {
    return AdInfo{unit, format, "AppLovin", revenue};
}

void LoadFullScreen(bool rewarded, const std::string& unit) {
    State& s = S();
    Unit& u = (rewarded ? s.rewarded : s.interstitials)[unit];
    if (u.loading || u.ready) return;
    const AdFormatBehaviour b = Reachable(rewarded ? B().rewarded : B().interstitial);
    if (!s.initialized) {
        ServiceHost::Get().After(0, [rewarded, unit] {
            auto& ev = rewarded ? S().rewardedEvents : S().interstitialEvents;
            ev.OnAdLoadFailedEvent.Invoke(unit, ErrorInfo{ErrorCode::Unspecified, "The SDK is not initialized"});
        });
        return;
    }
    u.loading = true;
    if (b.result == AdFormatBehaviour::Result::NoAnswer) return;
    ServiceHost::Get().After(b.loadSeconds, [rewarded, unit, asked = b] {
        // The network may have gone while the request was out.
        const AdFormatBehaviour b = Reachable(asked);
        State& st = S();
        Unit& unitState = (rewarded ? st.rewarded : st.interstitials)[unit];
        unitState.loading = false;
        auto& ev = rewarded ? st.rewardedEvents : st.interstitialEvents;
        if (b.result == AdFormatBehaviour::Result::Fill) {
            unitState.ready = true;
            ev.OnAdLoadedEvent.Invoke(unit, Info(unit, rewarded ? "REWARDED" : "INTER", b.revenue));
        } else {
            ev.OnAdLoadFailedEvent.Invoke(unit, ErrorInfo{ErrorCodeOf(b.errorCode), b.errorMessage});
        }
    });
}

// Puts a ready ad on the test screen and reports each refusal as a display failure. Opening raises
// the displayed event and then revenue paid; the reward and hidden events follow from the screen's
// own callbacks.
void ShowFullScreen(bool rewarded, const std::string& unit) {
    State& s = S();
    Unit& u = (rewarded ? s.rewarded : s.interstitials)[unit];
    const AdFormatBehaviour b = rewarded ? B().rewarded : B().interstitial;
    const AdInfo info = Info(unit, rewarded ? "REWARDED" : "INTER", b.revenue);
    // The reason is held as a bare pointer until the delayed call runs, so pass string literals.
    auto fail = [rewarded, unit, info](const char* why) {
        ServiceHost::Get().After(0, [rewarded, unit, info, why] {
            auto& ev = rewarded ? S().rewardedEvents : S().interstitialEvents;
            ev.OnAdDisplayFailedEvent.Invoke(unit, ErrorInfo{ErrorCode::AdDisplayFailed, why}, info);
        });
    };
    if (!u.ready) return fail("The ad is not ready");
    // The load is spent before the outcome is known, so a failed display also needs a new load.
    u.ready = false;
    if (b.showFails) return fail("The ad failed to display");
    TestAdScreen::FullScreen ad;
    ad.kind = rewarded ? TestAdKind::Rewarded : TestAdKind::Interstitial;
    ad.network = kNetworkName;
    auto events = [rewarded]() -> FullScreenEvents& { return rewarded ? S().rewardedEvents : S().interstitialEvents; };
    ad.onOpened = [events, unit, info] {
        events().OnAdDisplayedEvent.Invoke(unit, info);
        events().OnAdRevenuePaidEvent.Invoke(unit, info);
    };
    if (rewarded) ad.onRewarded = [events, unit, info] { events().OnAdReceivedRewardEvent.Invoke(unit, Reward{}, info); };
    ad.onClosed = [events, unit, info] { events().OnAdHiddenEvent.Invoke(unit, info); };
    if (!TestAdScreen::Get().ShowFullScreen(std::move(ad))) fail("Another full-screen ad is showing");
}

// Sends the view's current state to the screen, hidden or not, and reports revenue the first time
// a fill becomes visible. Hiding and showing the same fill again does not pay twice.
void DrawView(bool square, const std::string& unit) {
    View& v = (square ? S().mrecs : S().banners)[unit];
    const bool visible = v.shown && v.loaded;
    TestAdScreen::Get().SetBanner(kNetworkName, square, visible, v.position == AdViewPosition::TopCenter, v.fixed);
    if (visible && !v.paid) {
        // Set before the event, so a handler that redraws this view does not raise a second
        // payment.
        v.paid = true;
        const AdFormatBehaviour b = square ? B().mrec : B().banner;
        auto& ev = square ? S().mrecEvents : S().bannerEvents;
        ev.OnAdRevenuePaidEvent.Invoke(unit, Info(unit, square ? "MREC" : "BANNER", b.revenue));
    }
}

void CreateView(bool square, const std::string& unit, AdViewPosition position) {
    State& s = S();
    View& v = (square ? s.mrecs : s.banners)[unit];
    v.position = position;
    if (v.created) return;
    v.created = true;
    const AdFormatBehaviour b = Reachable(square ? B().mrec : B().banner);
    if (b.result == AdFormatBehaviour::Result::NoAnswer) return;
    // A created view loads its ad by itself.
    ServiceHost::Get().After(s.initialized ? b.loadSeconds : 0, [square, unit, asked = b, initialized = s.initialized] {
        const AdFormatBehaviour b = Reachable(asked);
        State& st = S();
        View& view = (square ? st.mrecs : st.banners)[unit];
        auto& ev = square ? st.mrecEvents : st.bannerEvents;
        if (initialized && b.result == AdFormatBehaviour::Result::Fill) {
            view.loaded = true;
            view.paid = false;
            ev.OnAdLoadedEvent.Invoke(unit, Info(unit, square ? "MREC" : "BANNER", b.revenue));
            DrawView(square, unit);
        } else {
            ev.OnAdLoadFailedEvent.Invoke(unit, initialized ? ErrorInfo{ErrorCodeOf(b.errorCode), b.errorMessage}
                                                            : ErrorInfo{ErrorCode::Unspecified, "The SDK is not initialized"});
        }
    });
}

// Showing before the ad has loaded only records the wish, and the fill then draws the view. Units
// that were not created are ignored.
void SetShown(bool square, const std::string& unit, bool shown) {
    View& v = (square ? S().mrecs : S().banners)[unit];
    if (!v.created) return;
    v.shown = shown;
    DrawView(square, unit);
}

// A named position clears the exact spot, while an exact spot leaves the named position stored:
// after TopCenter and then (10, 20), position is still TopCenter and fixed is (10, 20). A hidden
// view keeps the change for its next draw.
void Place(bool square, const std::string& unit, std::optional<AdViewPosition> named, std::optional<engine::Vector2> at) {
    View& v = (square ? S().mrecs : S().banners)[unit];
    if (named) v.position = *named;
    v.fixed = at;
    if (v.shown) DrawView(square, unit);
}
} // namespace

std::string_view ErrorCodeName(ErrorCode code) {
    switch (code) {
    case ErrorCode::Unspecified: return "Unspecified";
    case ErrorCode::NoFill: return "NoFill";
    case ErrorCode::AdLoadFailed: return "AdLoadFailed";
    case ErrorCode::AdDisplayFailed: return "AdDisplayFailed";
    case ErrorCode::NetworkError: return "NetworkError";
    case ErrorCode::NetworkTimeout: return "NetworkTimeout";
    case ErrorCode::NoNetwork: return "NoNetwork";
    }
    return "Unspecified";
}

ErrorCode ErrorCodeOf(int number) {
    for (ErrorCode c : {ErrorCode::NoFill, ErrorCode::AdLoadFailed, ErrorCode::AdDisplayFailed, ErrorCode::NetworkError,
                        ErrorCode::NetworkTimeout, ErrorCode::NoNetwork})
        if (int(c) == number) return c;
    // A number matching none of the listed codes ends up here.
    return ErrorCode::Unspecified;
}

void MaxSdk::SetSdkKey(std::string key) { S().key = std::move(key); }
void MaxSdk::SetTestDeviceAdvertisingIdentifiers(std::vector<std::string> ids) { S().testDevices = std::move(ids); }
void MaxSdk::SetVerboseLogging(bool on) { S().verbose = on; }

namespace {
constexpr const char* kHasUserConsentKey = "applovin_has_user_consent";
}

void MaxSdk::SetHasUserConsent(bool consent) {
    // A partner switched off in the services settings receives nothing.
    if (!Partners::Enabled(Partner::AppLovinMax)) return;
    // Returning early above leaves an answer stored earlier unchanged.
    engine::PlayerPrefs::SetInt(kHasUserConsentKey, consent ? 1 : 0);
}

std::optional<bool> MaxSdk::HasUserConsent() {
    // The key check separates a refusal from no answer: a stored 0 gives false, a missing key an
    // empty result.
    if (!engine::PlayerPrefs::HasKey(kHasUserConsentKey)) return std::nullopt;
    return engine::PlayerPrefs::GetInt(kHasUserConsentKey, 0) != 0;
}

// The key and the failure setting are checked before the started flag, so a repeated call can
// still throw.
void MaxSdk::InitializeSdk() {
    State& s = S();
    if (s.key.empty()) throw std::runtime_error("MaxSdk.InitializeSdk: no SDK key set");
    if (B().initialize == AdNetworkBehaviour::Start::Throw)
        throw std::runtime_error("MaxSdk.InitializeSdk: the SDK could not start (stand-in setting)");
    if (s.started) return;
    s.started = true;
    if (B().initialize == AdNetworkBehaviour::Start::NoAnswer) return;
    ServiceHost::Get().After(B().initSeconds, [] {
        // The flag is set first, so handlers of the event can already load ads.
        S().initialized = true;
        S().onInitialized.Invoke(SdkConfiguration{});
    });
}

bool MaxSdk::IsInitialized() {
    auto* host = ServiceHost::Find();
    // Without a host there is no state to ask, and the answer is false.
    return host && host->State<State>().initialized;
}

void MaxSdk::LoadInterstitial(const std::string& unit) { LoadFullScreen(false, unit); }
// Asking about an unknown unit adds an idle entry and gives false.
bool MaxSdk::IsInterstitialReady(const std::string& unit) { return S().interstitials[unit].ready; }
void MaxSdk::ShowInterstitial(const std::string& unit) { ShowFullScreen(false, unit); }
void MaxSdk::LoadRewardedAd(const std::string& unit) { LoadFullScreen(true, unit); }
bool MaxSdk::IsRewardedAdReady(const std::string& unit) { return S().rewarded[unit].ready; }
void MaxSdk::ShowRewardedAd(const std::string& unit) { ShowFullScreen(true, unit); }

void MaxSdk::CreateBanner(const std::string& unit, AdViewPosition position) { CreateView(false, unit, position); }
void MaxSdk::SetBannerExtraParameter(const std::string& unit, const std::string& key, const std::string& value) {
    // Extras may be set before CreateBanner, since the entry made here is not yet marked as
    // created. A repeated key overwrites its value.
    S().banners[unit].extras[key] = value;
}
void MaxSdk::ShowBanner(const std::string& unit) { SetShown(false, unit, true); }
void MaxSdk::HideBanner(const std::string& unit) { SetShown(false, unit, false); }
void MaxSdk::UpdateBannerPosition(const std::string& unit, AdViewPosition position) {
    Place(false, unit, position, std::nullopt);
}
void MaxSdk::UpdateBannerPosition(const std::string& unit, float x, float y) {
    Place(false, unit, std::nullopt, engine::Vector2{x, y});
}
void MaxSdk::CreateMRec(const std::string& unit, AdViewPosition position) { CreateView(true, unit, position); }
void MaxSdk::ShowMRec(const std::string& unit) { SetShown(true, unit, true); }
void MaxSdk::HideMRec(const std::string& unit) { SetShown(true, unit, false); }
void MaxSdk::UpdateMRecPosition(const std::string& unit, AdViewPosition position) { Place(true, unit, position, std::nullopt); }
void MaxSdk::UpdateMRecPosition(const std::string& unit, float x, float y) {
    Place(true, unit, std::nullopt, engine::Vector2{x, y});
}

// The accessors return references into the host's state, so handlers can be subscribed before
// InitializeSdk is called.
engine::Event<SdkConfiguration>& MaxSdk::OnSdkInitializedEvent() { return S().onInitialized; }
FullScreenEvents& MaxSdk::Interstitial() { return S().interstitialEvents; }
FullScreenEvents& MaxSdk::Rewarded() { return S().rewardedEvents; }
ViewEvents& MaxSdk::Banner() { return S().bannerEvents; }
ViewEvents& MaxSdk::MRec() { return S().mrecEvents; }

} // namespace platform::max
