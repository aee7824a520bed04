// What each rewarded video pays. One case per purpose, each calling the operation of the screen
// that asked for the video; a mode adds its line here when its operation exists.
#include "challenge/challange_gameplay_manager.hpp"
#include "connect_mode/connect_game_manager.hpp"
#include "connect_mode/g3_board_generator.hpp"
#include "drag_mode/drag_game_manager.hpp"
#include "engine/core/log.hpp"
#include "mediation/custom_ads_script.hpp"
#include "puzzle/gameplay_manager.hpp"
#include "puzzle/perks_manager.hpp"
#include "rewards/pause_screen_extra_cash_script.hpp"
#include "rewards/reward_grants.hpp"
#include "shell/game_data_handler.hpp"
#include "shell/mode_manager.hpp"

namespace TorvexMediation {

namespace {
// Runs op only when the target is set. The result says whether the operation was called, not
// whether it granted anything, since whatever op returns is discarded.
template <class T, class F> bool Call(const engine::Ref<T>& target, F&& op) {
    if (!target) return false;
    op(*target);
    return true;
}
} // namespace

// RewardFunction reads the coin balance just before and after this call, so a payout has to add
// its coins before it returns to be counted in CoinsPaidByVideos. A false result skips the paid
// counters and the log line there; the ad timer is restarted either way.
bool CustomAdsScript::DispatchReward(VideoType type) {
    using game::ChallangeGameplayManager;
    using game::GameplayManager;
    using game::ModeManager;
    using game::PauseScreenExtraCashScript;
    using game::PerksManager;
    using game::RewardGrants;
    switch (type) {
    // There is no operation to call for this purpose; true makes RewardFunction count the video as
    // paid, with a coin difference of 0.
    case VideoType::GiveCoins: return true;
    case VideoType::WinClaimReward:
        return Call(GameplayManager::instance, [](auto& g) { g.OnBtnWinClaim_Proceess(); });
    case VideoType::LoseSkipReward:
        return Call(GameplayManager::instance, [](auto& g) { g.OnBtnLoseSkip_Process(); });
    case VideoType::WinScreenReward:
        return Call(GameplayManager::instance, [](auto& g) { g.OnBtnRewardsClaim_Proceess(); });
    case VideoType::FreeCoinsReward: return Call(RewardGrants::instance, [](auto& r) { r.FreeCoinsRewads_Give(); });
    case VideoType::FreeAutoSolverReward:
        return Call(PerksManager::instance, [](auto& p) { p.FreeAutoSolverRewards_Give(); });
    case VideoType::FreeHintReward:
        return Call(PerksManager::instance, [](auto& p) { p.FreeHintRewards_Give(); });
    case VideoType::SpecialLevelReward:
        return Call(GameplayManager::instance, [](auto& g) { g.OnBtnSpecialLevelYes_Process(); });
    // Two purposes share one unlock operation, and the lambda passes no type, so the call itself
    // does not tell the manager which of the two was paid.
    case VideoType::PlayModeDragReward:
    case VideoType::PlayModeConnectReward:
        return Call(ModeManager::instance, [](auto& m) { m.UnlockModeBtn_Process(); });
    case VideoType::GameSkipReward:
        return Call(GameplayManager::instance, [](auto& g) { g.OnBtnGameSkip_Process(); });
    case VideoType::ChallangeReward:
        return Call(ChallangeGameplayManager::instance, [](auto& c) { c.OnChallangeBtn_Unlock_Process(); });
    case VideoType::ChallangeWinClaimReward:
        return Call(ChallangeGameplayManager::instance, [](auto& c) { c.OnBtnWinClaim_Proceess(); });
    case VideoType::ChallangeLoseSkipReward:
        return Call(ChallangeGameplayManager::instance, [](auto& c) { c.OnBtnLoseSkip_Process(); });
    case VideoType::ConnectWinClaimReward:
        return Call(game::ConnectGameManager::instance, [](auto& c) { c.OnBtnWinClaim_Proceess(); });
    case VideoType::DragWinClaimReward:
        return Call(game::DragGameManager::instance, [](auto& d) { d.OnBtnWinClaim_Proceess(); });
    case VideoType::DragLoseSkipReward:
        return Call(game::DragGameManager::instance, [](auto& d) { d.OnBtnLoseSkip_Process(); });
    case VideoType::ConnectAutoSolveReward:
        // The board comes as a plain pointer from GetInstance, not as a Ref, so the null test is
        // written out here instead of going through Call.
        if (auto* board = game::G3BoardGenerator::GetInstance()) {
            board->GetPrompted_Process();
            return true;
        }
        return false;
    case VideoType::PauseScreenExtraCash:
        return Call(PauseScreenExtraCashScript::instance, [](auto& p) { p.OnBtnPauseScreenExtraGold_Process(); });
    case VideoType::Ads2xPopupOnNormal:
        return Call(GameplayManager::instance, [](auto& g) { g.OnPopupShowAds_Process(); });
    case VideoType::Ads2xPopupOnChallange:
        return Call(ChallangeGameplayManager::instance, [](auto& c) { c.OnPopupShowAds_Process(); });
    case VideoType::Ads2xPopupOnDrag:
        return Call(game::DragGameManager::instance, [](auto& d) { d.OnPopupShowAds_Process(); });
    case VideoType::Ads2xPopupOnConnect:
        return Call(game::ConnectGameManager::instance, [](auto& c) { c.OnPopupShowAds_Process(); });
    case VideoType::AutoSolverPack01:
        return Call(RewardGrants::instance, [](auto& r) { r.OnAutoSolverPack01_Process(); });
    case VideoType::HintPack01: return Call(RewardGrants::instance, [](auto& r) { r.OnHintPack01_Process(); });
    case VideoType::CashPacks: return Call(RewardGrants::instance, [](auto& r) { r.CashShopCoinBtn_Process(); });
    }
    // Reached only by a value that has no case above, since every case returns. A listed purpose
    // whose target is absent gives false without this warning. A value with no name is logged as
    // its number.
    const std::string_view name = VideoTypeName(type);
    engine::Log::Warning("rewarded video " + (name.empty() ? std::to_string(int(type)) : std::string(name)) +
                         ": its payout is not in this build");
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

// Only the difference of two readings matters to RewardFunction: 500 before and 650 after a payout
// count as 150 coins.
long long CustomAdsScript::Balance() {
    auto data = game::GameDataHandler::instance;
    return data ? data->GetGoldValue() : 0;
}

// Goes by the number behind the enumerator: 0 and 6 send the event, 7 does not. Renumbering or
// reordering VideoType therefore changes which purposes are reported.
bool CustomAdsScript::SendsRewardedAnalytics(VideoType type) { return int(type) >= 0 && int(type) <= 6; }

} // namespace TorvexMediation
