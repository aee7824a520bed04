#pragma once
#include "engine/core/component.hpp"
#include "mediation/ad_types.hpp"

namespace TorvexMediation {

/// Asks for the banners a screen wants when the screen opens, and for the ones the screen under
/// it wants when it closes (or is destroyed with its scene).
class BannerHelperScript : public engine::Component {
public:
    BannerType OnEnableBannerType = BannerType::NONE;
    BannerPosition OnEnablebannerPosition = BannerPosition::BottomCenter;
    BannerType OnDisableBannerType = BannerType::NONE;
    BannerPosition OnDisablebannerPosition = BannerPosition::BottomCenter;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Request(BannerType type, BannerPosition position);
};

} // namespace TorvexMediation
