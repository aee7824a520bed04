#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/event.hpp"
#include "platform/admob_types.hpp"

namespace platform::admob {

/// A loaded AdMob interstitial, rewarded or app-open ad (stand-in). Loads answer after the
/// "ads"/"admob" settings' delay with an ad or an error (or never); a shown ad is the engine's
/// test ad and raises the SDK's events.
class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
public:
    enum class Format { Interstitial, Rewarded, AppOpen };
    using LoadCallback = std::function<void(std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error)>;

    static void LoadInterstitial(std::string unit, AdRequest request, LoadCallback done);
    static void LoadRewarded(std::string unit, AdRequest request, LoadCallback done);
    static void LoadAppOpen(std::string unit, AdRequest request, LoadCallback done);

    Format format() const { return m_format; }
    const std::string& unit() const { return m_unit; }
    /// Not shown yet, not destroyed, and no other full-screen ad is up.
    bool CanShowAd() const;
    /// Shows the test ad; a rewarded ad calls `onReward` when its countdown ran out.
    void Show(std::function<void(Reward)> onReward = {});
    void Destroy();

    engine::Event<> OnAdFullScreenContentOpened;
    engine::Event<> OnAdFullScreenContentClosed;
    engine::Event<AdError> OnAdFullScreenContentFailed;
    engine::Event<> OnAdImpressionRecorded;
    engine::Event<AdValue> OnAdPaid;

    FullScreenAd(Format format, std::string unit, double revenue, bool showFails)
        : m_format(format), m_unit(std::move(unit)), m_revenue(revenue), m_showFails(showFails) {}

private:
    static void Load(Format format, std::string unit, LoadCallback done);
    Format m_format;
    std::string m_unit;
    double m_revenue;
    bool m_showFails;
    bool m_used = false;
};

} // namespace platform::admob
