#pragma once
#include "mediation/video_type.hpp"

namespace game {

/// The game's requests to the ad facade (rewarded videos, interstitials, level analytics, store
/// links), each skipped when no facade exists. Screens call these rather than the facade so a
/// screen works the same in a scene built without the service layer.
bool AdFacadeExists();
void ShowRewardedVideo(TorvexMediation::VideoType videoType, const char* eventText);
/// The same by the purpose's name ("WinClaimReward"); an unknown name is logged and dropped.
void ShowRewardedVideo(const char* videoType, const char* eventText);
/// A full-screen ad is on screen, or closed less than a second ago (the reward of a video that
/// was watched to the end arrives within that second).
bool AdIsShowing();
/// The interstitial every game screen asks for: mediation path, with the timer test, timer reset.
void ShowMediationInterstitial();
/// `event` is "SendLevel_EndWin", "SendLevel_EndLose" or "SendLevel_EndLeave".
void SendLevelEnd(const char* event, const char* levelType);
void OpenLink_RateUs();
void OpenLink_MoreGames();

} // namespace game
