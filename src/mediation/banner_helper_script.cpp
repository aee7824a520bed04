/*
 * Turns the enabling and disabling of this component into banner requests, each with its own type
 * and position, sent through CustomAdsScript with the bottom-banner, square-on-top flag set.
 */
#include "mediation/banner_helper_script.hpp"

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "mediation/custom_ads_script.hpp"

namespace TorvexMediation {

void BannerHelperScript::OnEnable() { Request(OnEnableBannerType, OnEnablebannerPosition); }
void BannerHelperScript::OnDisable() { Request(OnDisableBannerType, OnDisablebannerPosition); }

void BannerHelperScript::Request(BannerType type, BannerPosition position) {
    auto ads = CustomAdsScript::Instance;
    // Without the ads object the request is dropped, not queued.
    if (!ads) return;
    engine::Log::Info("<color=yellow>Banner Call Send By " + gameObject().name +
                      " , With Value : " + std::to_string(int(type)) + "</color>");
    ads->ShowBanner(type, position, true);
}

} // namespace TorvexMediation
