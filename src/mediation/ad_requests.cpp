/*
 * Forwards requests from the game's screens to the ad facade, looking up its instance on every
 * call. Without a facade, requests end here and queries answer false, so callers need no check of
 * their own. Rewarded videos named by text are first resolved to a VideoType and then take the
 * same path as the typed ones.
 */
#include "mediation/ad_requests.hpp"

#include <string>
#include <string_view>

#include "engine/core/log.hpp"
#include "mediation/custom_ads_script.hpp"

namespace game {
using engine::Log;
using TorvexMediation::CustomAdsScript;
using TorvexMediation::VideoType;

bool AdFacadeExists() { return bool(CustomAdsScript::Instance); }

// Without a facade nothing is paid, as when a video is closed early: the offer that asked stays
// open and the player leaves it with its other button.
void ShowRewardedVideo(VideoType videoType, const char* eventText) {
    if (auto ads = CustomAdsScript::Instance) {
        ads->ShowRewardedVideo(videoType, eventText);
        return;
    }
    Log::Info(std::string("rewarded video \"") + eventText + "\" requested; no ad facade, nothing shown");
}

void ShowRewardedVideo(const char* videoType, const char* eventText) {
    if (auto type = TorvexMediation::VideoTypeFromName(videoType)) {
        ShowRewardedVideo(*type, eventText);
        return;
    }
    Log::Warning(std::string("rewarded video \"") + eventText + "\" asked with an unknown purpose \"" + videoType +
                 "\"; nothing shown");
}

bool AdIsShowing() {
    // No facade counts as no ad showing, so a caller waiting for an ad to end is not held up.
    auto ads = CustomAdsScript::Instance;
    return ads && ads->IsAdShowing();
}

void ShowMediationInterstitial() {
    if (auto ads = CustomAdsScript::Instance) ads->ShowIntersitial(TorvexMediation::InterstitialType::Mediation, true, true);
}

void SendLevelEnd(const char* event, const char* levelType) {
    auto ads = CustomAdsScript::Instance;
    // This comes before the name check, so an unknown event is logged only when a facade exists.
    if (!ads) return;
    // The view makes the comparisons below compare characters; on the raw pointers, == would
    // compare addresses.
    const std::string_view e = event;
    if (e == "SendLevel_EndWin") ads->SendLevel_EndWin(levelType);
    else if (e == "SendLevel_EndLose") ads->SendLevel_EndLose(levelType);
    else if (e == "SendLevel_EndLeave") ads->SendLevel_EndLeave(levelType);
    else Log::Warning("unknown level event \"" + std::string(e) + "\"");
}

void OpenLink_RateUs() {
    if (auto ads = CustomAdsScript::Instance) ads->OpenLink_RateUs();
}
void OpenLink_MoreGames() {
    if (auto ads = CustomAdsScript::Instance) ads->OpenLink_MoreGames();
}

} // namespace game
