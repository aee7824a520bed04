#include "mediation/ad_requests.hpp"

#include <string>

#include "engine/core/log.hpp"

namespace game {
using engine::Log;

bool AdFacadeExists() { return false; }

// Nothing is paid, as when a video is closed early: the offer that asked stays open.
void ShowRewardedVideo(const char* videoType, const char* eventText) {
    Log::Info(std::string("rewarded video \"") + eventText + "\" (" + videoType +
              ") requested; no ad facade, nothing shown");
}

void ShowMediationInterstitial() { Log::Info("interstitial (Mediation, with timer, timer reset) requested; no ad facade"); }

void SendLevelEnd(const char* event, const char* levelType) {
    Log::Info(std::string(event) + " (\"" + levelType + "\") not sent; no ad facade");
}

void OpenLink_RateUs() { Log::Info("link \"rate us\" requested; no ad facade, nothing opened"); }
void OpenLink_MoreGames() { Log::Info("link \"more games\" requested; no ad facade, nothing opened"); }

} // namespace game
