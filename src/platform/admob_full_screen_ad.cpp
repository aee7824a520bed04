/*
 * Loads full-screen ads and shows each at most once. The three public loaders share Load, which
 * answers through a service host timer with either an ad or an error. Show hands the screen a set
 * of callbacks that turn its progress into the ad's events. Those callbacks hold the ad weakly, so
 * the caller must keep its shared_ptr until the ad closes to receive them.
 */
#include "platform/admob_full_screen_ad.hpp"

#include <cmath>

#include "platform/ad_network_behaviour.hpp"
#include "platform/admob_mobile_ads.hpp"
#include "platform/service_host.hpp"
#include "platform/test_ad_screen.hpp"

namespace platform::admob {

namespace {
const AdFormatBehaviour& BehaviourOf(FullScreenAd::Format f) {
    const auto& n = AdsBehaviour::Current().admob;
    switch (f) {
    case FullScreenAd::Format::Interstitial: return n.interstitial;
    case FullScreenAd::Format::Rewarded: return n.rewarded;
    case FullScreenAd::Format::AppOpen: return n.appOpen;
    }
    return n.interstitial;
}
} // namespace

void FullScreenAd::LoadInterstitial(std::string unit, AdRequest, LoadCallback done) {
    Load(Format::Interstitial, std::move(unit), std::move(done));
}
void FullScreenAd::LoadRewarded(std::string unit, AdRequest, LoadCallback done) {
    Load(Format::Rewarded, std::move(unit), std::move(done));
}
void FullScreenAd::LoadAppOpen(std::string unit, AdRequest, LoadCallback done) {
    Load(Format::AppOpen, std::move(unit), std::move(done));
}

void FullScreenAd::Load(Format format, std::string unit, LoadCallback done) {
    const AdFormatBehaviour b = BehaviourOf(format).AsTheNetworkAllows(kAdmobNoConnectionCode, kAdmobNoConnectionMessage);
    // Tested before NoAnswer, so a load made too early gets an error whatever the settings say.
    if (!MobileAds::IsInitialized()) {
        ServiceHost::Get().After(0, [done = std::move(done)] {
            done(nullptr, AdError{0, "Internal error: the SDK is not initialized.", "null"});
        });
        return;
    }
    // The callback is dropped uncalled here, so a caller that can't wait forever needs its own
    // timeout.
    if (b.result == AdFormatBehaviour::Result::NoAnswer) return;
    // The behaviour is captured by value, so a settings change during the wait doesn't alter this
    // load. Its revenue and showFails are then fixed in the ad.
    ServiceHost::Get().After(b.loadSeconds, [format, unit = std::move(unit), asked = b, done = std::move(done)] {
        // The network may have gone while the request was out.
        const AdFormatBehaviour b = asked.AsTheNetworkAllows(kAdmobNoConnectionCode, kAdmobNoConnectionMessage);
        if (b.result == AdFormatBehaviour::Result::Fill)
            done(std::make_shared<FullScreenAd>(format, unit, b.revenue, b.showFails), std::nullopt);
        else
            done(nullptr, AdError{b.errorCode, b.errorMessage, "{ \"Response ID\": \"stand-in\", \"Mediation Adapter\": \"\" }"});
    });
}

bool FullScreenAd::CanShowAd() const {
    const TestAdScreen* screen = TestAdScreen::Find();
    // No screen counts as nothing showing. An ad set to fail still returns true here, as the
    // failure comes only from Show.
    return !m_used && !(screen && screen->FullScreenShowing());
}

void FullScreenAd::Show(std::function<void(Reward)> onReward) {
    if (m_used) return;
    // Set before the outcome is known, so a failed attempt uses up the ad too. Another Show then
    // returns without raising an event, and a new ad must be loaded.
    m_used = true;
    std::weak_ptr<FullScreenAd> weak = weak_from_this();
    if (m_showFails) {
        ServiceHost::Get().After(0, [weak] {
            if (auto self = weak.lock()) self->OnAdFullScreenContentFailed.Invoke(AdError{1, "The ad failed to show.", ""});
        });
        return;
    }
    TestAdScreen::FullScreen ad;
    ad.kind = m_format == Format::Rewarded ? TestAdKind::Rewarded
              : m_format == Format::AppOpen ? TestAdKind::AppOpen
                                            : TestAdKind::Interstitial;
    ad.network = kNetworkName;
    ad.onOpened = [weak] {
        if (auto self = weak.lock()) {
            self->OnAdFullScreenContentOpened.Invoke();
            self->OnAdImpressionRecorded.Invoke();
            self->OnAdPaid.Invoke(AdValue{std::int64_t(std::llround(self->m_revenue * 1e6)), "USD"});
        }
    };
    // Holds the reward callback itself and not the ad, so the reward can still arrive after the ad
    // object is released or destroyed.
    ad.onRewarded = [onReward = std::move(onReward)] {
        if (onReward) onReward(Reward{});
    };
    ad.onClosed = [weak] {
        if (auto self = weak.lock()) self->OnAdFullScreenContentClosed.Invoke();
    };
    // A false return means the screen didn't take the ad. The failure goes through a timer, like
    // the one above, so it isn't raised from inside this function.
    if (!TestAdScreen::Get().ShowFullScreen(std::move(ad)))
        ServiceHost::Get().After(0, [weak] {
            if (auto self = weak.lock())
                self->OnAdFullScreenContentFailed.Invoke(AdError{3, "Another full-screen ad is showing.", ""});
        });
}

void FullScreenAd::Destroy() {
    // Marking the ad used blocks a later Show. An ad already on the screen is not closed here, but
    // its events no longer reach the handlers cleared below.
    m_used = true;
    OnAdFullScreenContentOpened.Clear();
    OnAdFullScreenContentClosed.Clear();
    OnAdFullScreenContentFailed.Clear();
    OnAdImpressionRecorded.Clear();
    OnAdPaid.Clear();
}

} // namespace platform::admob
