#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/core/event.hpp"
#include "engine/core/math.hpp"
#include "platform/admob_types.hpp"

namespace platform::admob {

/// An AdMob banner or medium-rectangle view (stand-in): loads after the settings' delay, then
/// draws the engine's test banner while shown.
class BannerView : public std::enable_shared_from_this<BannerView> {
public:
    static std::shared_ptr<BannerView> Create(std::string unit, AdSize size, AdPosition position);
    ~BannerView();

    void LoadAd(AdRequest request);
    void Show();
    void Hide();
    void Destroy();
    void SetPosition(AdPosition position);
    /// By the top-left corner, in screen pixels from the screen's top-left.
    void SetPosition(int x, int y);
    bool IsShown() const { return m_shown; }
    AdSize size() const { return m_size; }

    engine::Event<> OnBannerAdLoaded;
    engine::Event<AdError> OnBannerAdLoadFailed;
    engine::Event<> OnAdFullScreenContentOpened;
    engine::Event<> OnAdFullScreenContentClosed;
    engine::Event<AdValue> OnAdPaid;

    BannerView(std::string unit, AdSize size, AdPosition position)
        : m_unit(std::move(unit)), m_size(size), m_position(position) {}

private:
    void Draw();
    std::string m_unit;
    AdSize m_size;
    AdPosition m_position;
    std::optional<engine::Vector2> m_fixed;
    bool m_shown = false;
    bool m_loaded = false;
    bool m_paid = false; ///< the impression of the current ad was paid
    double m_revenue = 0;
    bool m_destroyed = false;
};

} // namespace platform::admob
