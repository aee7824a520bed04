/*
 * Runs one banner from load to payment, using service host timers and the shared test ad screen.
 * Being shown and being loaded are separate flags, so Show may come before or after the ad
 * arrives; Draw makes the banner visible once both are set. Pending timers hold weak pointers and
 * don't keep a released view alive.
 */
#include "platform/admob_banner_view.hpp"

#include <cmath>

#include "platform/ad_network_behaviour.hpp"
#include "platform/admob_mobile_ads.hpp"
#include "platform/service_host.hpp"
#include "platform/test_ad_screen.hpp"

namespace platform::admob {

// The view must be owned by a shared_ptr: without one, weak_from_this() in LoadAd is empty and the
// answers are lost.
std::shared_ptr<BannerView> BannerView::Create(std::string unit, AdSize size, AdPosition position) {
    return std::make_shared<BannerView>(std::move(unit), size, position);
}

BannerView::~BannerView() {
    if (m_shown)
        if (auto* screen = TestAdScreen::Find()) screen->SetBanner(kNetworkName, m_size == AdSize::MediumRectangle, false, false);
}

void BannerView::LoadAd(AdRequest) {
    if (m_destroyed) return;
    const auto& n = AdsBehaviour::Current().admob;
    const AdFormatBehaviour b = (m_size == AdSize::MediumRectangle ? n.mrec : n.banner)
                                    .AsTheNetworkAllows(kAdmobNoConnectionCode, kAdmobNoConnectionMessage);
    std::weak_ptr<BannerView> weak = weak_from_this();
    if (!MobileAds::IsInitialized()) {
        ServiceHost::Get().After(0, [weak] {
            if (auto self = weak.lock()) self->OnBannerAdLoadFailed.Invoke(AdError{0, "Internal error: the SDK is not initialized.", "null"});
        });
        return;
    }
    // Tested after the offline override, so an offline load reports an error even when the
    // settings say "noAnswer".
    if (b.result == AdFormatBehaviour::Result::NoAnswer) return;
    ServiceHost::Get().After(b.loadSeconds, [weak, asked = b] {
        auto self = weak.lock();
        if (!self || self->m_destroyed) return;
        // The network may have gone while the request was out.
        const AdFormatBehaviour b = asked.AsTheNetworkAllows(kAdmobNoConnectionCode, kAdmobNoConnectionMessage);
        if (b.result == AdFormatBehaviour::Result::Fill) {
            self->m_loaded = true;
            // Each new ad may pay once. This is reset before the event because a handler may call
            // Show, which draws and pays at once; the Draw below then finds it paid.
            self->m_paid = false;
            self->m_revenue = b.revenue;
            self->OnBannerAdLoaded.Invoke();
            self->Draw();
        } else {
            self->OnBannerAdLoadFailed.Invoke(AdError{b.errorCode, b.errorMessage, "{ \"Response ID\": \"stand-in\" }"});
        }
    });
}

void BannerView::Draw() {
    if (m_destroyed) return;
    const bool square = m_size == AdSize::MediumRectangle;
    // An empty view draws nothing, as a real one does until its ad arrives.
    const bool visible = m_shown && m_loaded;
    TestAdScreen::Get().SetBanner(kNetworkName, square, visible, m_position == AdPosition::Top, m_fixed);
    // Pays the first time the ad is visible, not on each Show. The flag is set before the event so
    // that a handler that redraws can't pay twice. A revenue of 0.0012 becomes 1200 micros.
    if (visible && !m_paid) {
        m_paid = true;
        OnAdPaid.Invoke(AdValue{std::int64_t(std::llround(m_revenue * 1e6)), "USD"});
    }
}

void BannerView::Show() {
    m_shown = true;
    Draw();
}

void BannerView::Hide() {
    m_shown = false;
    Draw();
}

void BannerView::Destroy() {
    // Must run before m_destroyed is set, since Draw returns early after that and the banner would
    // stay up.
    Hide();
    m_destroyed = true;
    OnBannerAdLoaded.Clear();
    OnBannerAdLoadFailed.Clear();
    OnAdPaid.Clear();
}

void BannerView::SetPosition(AdPosition position) {
    m_position = position;
    // A named position cancels an earlier pixel position.
    m_fixed.reset();
    if (m_shown) Draw();
}

void BannerView::SetPosition(int x, int y) {
    m_fixed = engine::Vector2{float(x), float(y)};
    if (m_shown) Draw();
}

} // namespace platform::admob
