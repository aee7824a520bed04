/*
 * Adds a banner component to a screen and sets its two states: a simple banner for enabling, none
 * for disabling, both at the bottom centre.
 */
#include "scenes/screen_banner.hpp"

#include "mediation/banner_helper_script.hpp"

namespace game {

void AddScreenBanner(engine::GameObject& screen) {
    using namespace TorvexMediation;
    auto& banner = screen.AddComponent<BannerHelperScript>();
    banner.OnEnableBannerType = BannerType::SimpleBanner;
    banner.OnEnablebannerPosition = BannerPosition::BottomCenter;
    banner.OnDisableBannerType = BannerType::NONE;
    banner.OnDisablebannerPosition = BannerPosition::BottomCenter;
}

} // namespace game
