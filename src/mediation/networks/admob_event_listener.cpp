/*
 * Turns the answers of the AdMob SDK into state the rest of the program reads: a status per format
 * in AdsManager, and the loaded full-screen ads in AdMobAds. A failed load goes through Retry,
 * which calls one of the request methods here after a growing delay, and these pass on to
 * AdMobAds, whose next answer returns to a handler here. A full-screen ad that closes or fails to
 * open sets its status to None and requests its successor. Delayed calls and ad handlers hold a
 * Ref to the listener and test it before use.
 */
#include "mediation/networks/admob_event_listener.hpp"

#include <algorithm>
#include <cmath>

#include "mediation/ads_manager.hpp"
#include "mediation/analytics/analytics_manager.hpp"
#include "mediation/custom_ads_script.hpp"
#include "mediation/networks/admob_ads.hpp"
#include "mediation/print.hpp"
#include "mediation/start_up_timeline.hpp"
#include "mediation/sdk_manager.hpp"

namespace TorvexMediation {
using engine::Ref;
using namespace platform::admob;

namespace {
// The member pointer selects which format's status field is written, so one helper serves all
// handlers.
void SetStatus(AdCallBack AdsManager::*field, AdCallBack value) { AdsManager::SetStatus(field, value); }
std::string Code(int c) { return std::to_string(c); }
void PaidTo(engine::Event<AdValue>& paid, AdFormat format) { AdmobEventListener::ReportPaid(paid, format); }
} // namespace

// Static, so AdMobAds can use it for its banner views as well. The amount is passed on in micros,
// millionths of a currency unit: 5000 means 0.005. Analytics is looked up when the event fires, so
// it may be created after the subscription.
void AdmobEventListener::ReportPaid(engine::Event<AdValue>& paid, AdFormat format) {
    paid.Subscribe([format](const AdValue& v) {
        if (auto a = AnalyticsManager::Instance) a->PaidEventAdmob(v.valueMicros, format);
    });
}

// Capping the exponent at 6 limits the wait: 3 failures give 8 s, 9 failures give 64 s. Zero would
// give 1 s, but Retry counts the new failure first, so its shortest wait is 2 s.
float AdmobEventListener::RetryDelay(int failures) { return std::pow(2.0f, float(std::min(6, failures))); }

// Raises the format's own counter through the reference and then waits: a counter at 2 becomes 3
// and the request runs after 8 s. The string is the name handed to Invoke, while the member
// pointer is what gets called, so the two must be kept in step.
void AdmobEventListener::Retry(int& counter, const char* method, void (AdmobEventListener::*request)()) {
    counter += 1;
    Ref<AdmobEventListener> self(this);
    Invoke(method, RetryDelay(counter), [self, request] {
        if (self) (self.get()->*request)();
    });
}

// The one-second wait keeps IsAdShowing true while the app returns to the foreground after an ad,
// so AdMobAds::OnApplicationPause does not put an app-open ad on top of that return.
void AdmobEventListener::ClearShowingSoon() {
    Ref<AdmobEventListener> self(this);
    Invoke("DisableAdsShowingBool", 1.0f, [self] {
        if (self) self->DisableAdsShowingBool();
    });
}

// These thin request methods give Retry member functions of this class to point at. Without an
// AdMobAds component they do nothing.
void AdmobEventListener::RequestBanners() {
    if (adMob) adMob->RequestBanners();
}
void AdmobEventListener::RequestSqaureBanners() {
    if (adMob) adMob->RequestSqaureBanners();
}
void AdmobEventListener::RequestInterstitial() {
    if (adMob) adMob->RequestInterstitial();
}
void AdmobEventListener::RequestRewardBasedVideo() {
    if (adMob) adMob->RequestRewardBasedVideo();
}
void AdmobEventListener::LoadOpenAd() {
    if (adMob) adMob->LoadOpenAd();
}
// The argument names the network the reward came from. Nothing happens when there is no
// CustomAdsScript.
void AdmobEventListener::GiveReward() {
    if (auto ads = CustomAdsScript::Instance) ads->RewardFunction("admob");
}
void AdmobEventListener::DisableAdsShowingBool() { SDKManager::IsAdShowing = false; }

// ---- banners ----

void AdmobEventListener::HandleBannerLoaded() {
    // IsBannerLoaded in AdMobAds reads this status.
    SetStatus(&AdsManager::AdmobBannerCallBack, AdCallBack::Loaded);
    // Only a view's first ad starts hidden: a refresh of a banner on screen keeps it there,
    // instead of taking it away until the next screen asks again.
    if (adMob && !AdMobAds::SimpleBannerIsShowing) adMob->HideBannerOnLoadedCallback();
    Print::Message({Print::ADCallBackTag, "Admob Banner Loaded event received"});
}

void AdmobEventListener::HandleBannerFailedToLoad(const AdError& e) {
    SetStatus(&AdsManager::AdmobBannerCallBack, AdCallBack::Failed);
    Print::Message({Print::ADCallBackTag, "Admob Banner Low Failed To Load", e.message, "Response", e.responseInfo, "Code",
                    Code(e.code)});
    // The retry does not reload the failed view: AdMobAds::RequestBanners destroys it and builds a
    // new one with new subscriptions.
    Retry(bannerRetryAttempt, "RequestBanners", &AdmobEventListener::RequestBanners);
}

void AdmobEventListener::HandleSqaureBannerLoaded() {
    SetStatus(&AdsManager::AdmobSquareBannerCallBack, AdCallBack::Loaded);
    // The same rule as for the plain banner: an ad that arrives while the view is on screen leaves
    // it there.
    if (adMob && !AdMobAds::SqaureBannerIsShowing) adMob->HideSqaureBannerOnLoadedCallBack();
    Print::Message({Print::ADCallBackTag, "Admob Sqaure Banner Loaded event received"});
}

void AdmobEventListener::HandleSqaureBannerFailedToLoad(const AdError& e) {
    SetStatus(&AdsManager::AdmobSquareBannerCallBack, AdCallBack::Failed);
    Print::Message({Print::ADCallBackTag, "Admob Sqaure Banner Low Failed To Load", e.message, "Response", e.responseInfo,
                    "Code", Code(e.code)});
    // Uses a counter of its own, so failures of one banner format do not lengthen the wait of the
    // other.
    Retry(sqaurebannerRetryAttempt, "RequestSqaureBanners", &AdmobEventListener::RequestSqaureBanners);
}

// ---- interstitial ----

void AdmobEventListener::HandleInterstitialCallBack(std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error) {
    // A load counts as good when there is an ad and no error; either a null ad or an error leads
    // to the retry.
    if (!ad || error) {
        SetStatus(&AdsManager::AdmobIntersitialCallBack, AdCallBack::Failed);
        // A null ad may come without an error, so an empty one stands in for the log.
        const AdError e = error.value_or(AdError{});
        Print::Message({Print::ADCallBackTag, "Admob Interstitial Low Failed To Load", e.message, "Response",
                        e.responseInfo, "Code", Code(e.code)});
        Retry(interstitialRetryAttempt, "RequestInterstitial", &AdmobEventListener::RequestInterstitial);
        return;
    }
    SetStatus(&AdsManager::AdmobIntersitialCallBack, AdCallBack::Loaded);
    // From here on ShowInterstitial can find the ad.
    if (adMob) adMob->interstitial = ad;
    Ref<AdmobEventListener> self(this);
    // Shared by the closed and the failed-to-open events. ShowInterstitial raised IsAdShowing
    // before Show, so both endings have to lower it; a failed show that left it true would keep
    // app-open ads away on later resumes. An interstitial is shown once, hence the request for the
    // next.
    auto closed = [self] {
        if (!self) return;
        self->ClearShowingSoon();
        SetStatus(&AdsManager::AdmobIntersitialCallBack, AdCallBack::None);
        self->RequestInterstitial();
    };
    // Each load delivers a new ad object, so its handlers are attached here every time.
    ad->OnAdFullScreenContentOpened.Subscribe(
        [] { Print::Message({Print::ADCallBackTag, "Admob Interstitial Opened event received"}); });
    ad->OnAdFullScreenContentClosed.Subscribe([closed] {
        Print::Message({Print::ADCallBackTag, "Admob Interstitial Closed event received"});
        closed();
    });
    ad->OnAdFullScreenContentFailed.Subscribe([closed](const AdError& e) {
        Print::Message({Print::ADCallBackTag, "Admob Interstitial Failed To Opened event received", e.message, "Code",
                        Code(e.code)});
        closed();
    });
    PaidTo(ad->OnAdPaid, AdFormat::Interstitial);
    Print::Message({Print::ADCallBackTag, "Admob Interstitial Loaded event received"});
}

// ---- rewarded ----

void AdmobEventListener::HandleRewardBasedVideoLoaded(std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error) {
    // Same test and retry path as for the interstitial, with the rewarded counter.
    if (!ad || error) {
        SetStatus(&AdsManager::AdmobRewardedCallBack, AdCallBack::Failed);
        const AdError e = error.value_or(AdError{});
        Print::Message({Print::ADCallBackTag, "Admob Rewarded Video Low FailedToLoad event received with message",
                        e.message, "Response", e.responseInfo, "Code", Code(e.code)});
        Retry(rewardedRetryAttempt, "RequestRewardBasedVideo", &AdmobEventListener::RequestRewardBasedVideo);
        return;
    }
    SetStatus(&AdsManager::AdmobRewardedCallBack, AdCallBack::Loaded);
    if (adMob) adMob->rewardBasedVideo = ad;
    Ref<AdmobEventListener> self(this);
    // Also runs when the video fails to open. It pays nothing: the reward depends on the SDK's
    // reward event, handled in HandleRewardBasedVideoRewarded.
    auto closed = [self] {
        if (!self) return;
        Print::Message({Print::ADCallBackTag, "Admob Rewarded Video Closed event received"});
        SetStatus(&AdsManager::AdmobRewardedCallBack, AdCallBack::None);
        self->RequestRewardBasedVideo();
        self->ClearShowingSoon();
    };
    ad->OnAdFullScreenContentOpened.Subscribe(
        [] { Print::Message({Print::ADCallBackTag, "Admob Rewarded Video Opened event received"}); });
    ad->OnAdFullScreenContentFailed.Subscribe([closed](const AdError&) { closed(); });
    ad->OnAdFullScreenContentClosed.Subscribe(closed);
    // A second subscriber to the closed event, which just logs.
    ad->OnAdFullScreenContentClosed.Subscribe(
        [] { Print::Message({Print::ADCallBackTag, "Admob Rewarded Video LeftApplication event received"}); });
    PaidTo(ad->OnAdPaid, AdFormat::Rewarded);
    Print::Message({Print::ADCallBackTag, "Admob Rewarded Video Loaded event received"});
}

void AdmobEventListener::HandleRewardBasedVideoRewarded(const Reward& reward) {
    Print::Message({Print::ADCallBackTag, "Admob Rewarded Video Rewarded event received for ", std::to_string(reward.amount),
                    reward.type});
    Ref<AdmobEventListener> self(this);
    // Pays half a second after the SDK's reward event, not inside its callback.
    Invoke("GiveReward", 0.5f, [self] {
        if (self) self->GiveReward();
    });
    // The close handler schedules this as well; running twice does no harm, since it just sets the
    // flag to false.
    ClearShowingSoon();
}

// ---- app open ----

void AdmobEventListener::HandleApOpenLoaded(std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error) {
    if (!ad || error) {
        SetStatus(&AdsManager::AppOpenCallBack, AdCallBack::Failed);
        // Both messages can appear for one answer, as a null ad and an error are checked
        // separately.
        if (!ad) Print::Message({Print::ADCallBackTag, "Admob AppOpen ad is null"});
        if (error) Print::Message({Print::ADCallBackTag, "Admob AppOpen error is not null", error->message});
        Retry(appopenRetryAttempt, "LoadOpenAd", &AdmobEventListener::LoadOpenAd);
        return;
    }
    SetStatus(&AdsManager::AppOpenCallBack, AdCallBack::Loaded);
    if (adMob) {
        // The pointer and the time belong together: IsAdAvailable measures the ad's age from
        // loadTime, so a new ad with an old time could count as expired at once.
        adMob->request_appOpenAd = ad;
        adMob->loadTime = std::chrono::system_clock::now();
    }
    Ref<AdmobEventListener> self(this);
    // Drops the used ad before loading the next, so a resume at this moment finds nothing to show.
    // IsAdShowing is left alone because ShowOpenAd does not set it; isShowingAd plays that part
    // for this format.
    auto closed = [self] {
        if (!self) return;
        SetStatus(&AdsManager::AppOpenCallBack, AdCallBack::None);
        if (self->adMob) {
            self->adMob->request_appOpenAd.reset();
            self->adMob->isShowingAd = false;
        }
        self->LoadOpenAd();
    };
    ad->OnAdFullScreenContentClosed.Subscribe([closed] {
        Print::Message({Print::ADCallBackTag, "Admob AppOpen Closed"});
        StartUpTimeline::Mark("app-open ad closed");
        closed();
    });
    ad->OnAdFullScreenContentFailed.Subscribe([closed](const AdError& e) {
        Print::Message({Print::ADCallBackTag, "Admob AppOpen Failed to present the ad", e.message});
        closed();
    });
    // isShowingAd rises when the ad is really on screen, not when Show is called.
    ad->OnAdFullScreenContentOpened.Subscribe([self] {
        if (self && self->adMob) self->adMob->isShowingAd = true;
        Print::Message({Print::ADCallBackTag, "Admob AppOpen Displayed"});
        StartUpTimeline::Mark("app-open ad shown");
    });
    ad->OnAdImpressionRecorded.Subscribe([] { Print::Message({Print::ADCallBackTag, "Admob AppOpen Recorded ad impression"}); });
    // Subscribes directly instead of through ReportPaid, because it also logs the currency and the
    // amount.
    ad->OnAdPaid.Subscribe([](const AdValue& v) {
        Print::Message({Print::ADCallBackTag, "Admob AppOpen Received paid event.", v.currencyCode,
                        std::to_string(v.valueMicros)});
        if (auto a = AnalyticsManager::Instance) a->PaidEventAdmob(v.valueMicros, AdFormat::AppOpen);
    });
    Print::Message({Print::ADCallBackTag, "Admob AppOpen Loaded"});
}

} // namespace TorvexMediation
