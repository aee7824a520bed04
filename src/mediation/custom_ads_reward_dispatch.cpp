// What the ad layer itself knows of a purpose's payout: the default purpose, which payouts mark a
// video seen and which send the rewarded analytics event. What each purpose pays is registered
// from above (see VideoPayouts).
#include "engine/core/log.hpp"
#include "mediation/custom_ads_script.hpp"
#include "mediation/video_payouts.hpp"

namespace TorvexMediation {

bool CustomAdsScript::DispatchReward(VideoType type) {
    // The default purpose: asked for without a payout, it pays nothing and counts as paid.
    if (type == VideoType::GiveCoins) return true;
    if (!VideoTypeName(type).empty()) return VideoPayouts::Pay(type);
    engine::Log::Warning("rewarded video " + std::to_string(int(type)) + ": its payout is not in this build");
    return false;
}

// Decided by the type alone and applied after DispatchReward has run, so a payout operation runs
// before its own video is marked here.
bool CustomAdsScript::MarksSeen(VideoType type) {
    switch (type) {
    case VideoType::FreeAutoSolverReward:
    case VideoType::FreeHintReward:
    case VideoType::SpecialLevelReward:
    case VideoType::ConnectAutoSolveReward:
    case VideoType::PauseScreenExtraCash:
    case VideoType::Ads2xPopupOnNormal:
    case VideoType::Ads2xPopupOnChallange:
    case VideoType::Ads2xPopupOnDrag:
    case VideoType::Ads2xPopupOnConnect: return true;
    // A purpose not listed leaves the flag as it stands; it does not clear it.
    default: return false;
    }
}

long long CustomAdsScript::Balance() { return VideoPayouts::Balance(); }

// Goes by the number behind the enumerator: 0 and 6 send the event, 7 does not. Renumbering or
// reordering VideoType therefore changes which purposes are reported.
bool CustomAdsScript::SendsRewardedAnalytics(VideoType type) { return int(type) >= 0 && int(type) <= 6; }

} // namespace TorvexMediation
