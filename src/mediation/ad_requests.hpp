#pragma once

namespace game {

/// The game's requests to the ad facade (rewarded videos, interstitials, level-end analytics,
/// store links). The facade is not in this build yet, so each request is logged and nothing is
/// shown, paid or sent; the facade takes these over when it lands.
bool AdFacadeExists();
void ShowRewardedVideo(const char* videoType, const char* eventText);
void ShowMediationInterstitial();
void SendLevelEnd(const char* event, const char* levelType);
void OpenLink_RateUs();
void OpenLink_MoreGames();

} // namespace game
