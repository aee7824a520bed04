/*
 * Connects each rewarded-video purpose to the method that pays it out. The overload is picked by
 * the type of the paying object and hands the ad layer one callback per purpose; when a payout is
 * due, that callback runs the method on that very object. Nothing is paid during registration.
 * Each purpose stands in one overload only, so a screen's payouts are complete once every object
 * that pays for it has been registered.
 */
#include "scenes/video_payout_table.hpp"

#include <initializer_list>
#include <utility>

#include "challenge/challange_gameplay_manager.hpp"
#include "connect_mode/connect_board_model.hpp"
#include "connect_mode/connect_game_manager.hpp"
#include "drag_mode/drag_game_manager.hpp"
#include "mediation/video_payouts.hpp"
#include "puzzle/gameplay_manager.hpp"
#include "puzzle/perks_manager.hpp"
#include "rewards/pause_screen_extra_cash_script.hpp"
#include "rewards/reward_grants.hpp"
#include "shell/mode_manager.hpp"

// GiveCoins, the purpose asked for without a payout, pays nothing and is not here; the ad layer
// counts it as paid by itself.

namespace game {
using TorvexMediation::VideoType;

namespace {
// A purpose and the method that pays it. The method must take no arguments and return nothing;
// anything else needs its own callback, as the board has.
template <class T> using Payout = std::pair<VideoType, void (T::*)()>;

// Registers every row for one payer. The payer is passed to the ad layer as well as captured,
// because the callback holds a plain reference and must not run after the payer is gone. `op` is
// copied into the callback, since the list it comes from lives only for this call.
template <class T> void Pays(T& payer, std::initializer_list<Payout<T>> payouts) {
    for (const auto& [type, op] : payouts)
        TorvexMediation::VideoPayouts::Register(type, payer, [&payer, op = op] { (payer.*op)(); });
}
} // namespace

// The other game modes have a win claim and a doubling popup too, with handlers of the same names,
// but under purposes of their own. That is what sends a WinClaimReward to this manager and a
// DragWinClaimReward to the drag one.
void VideoPayoutTable::Register(GameplayManager& main) {
    using G = GameplayManager;
    Pays<G>(main, {{VideoType::WinClaimReward, &G::OnBtnWinClaim_Proceess},
                   {VideoType::LoseSkipReward, &G::OnBtnLoseSkip_Process},
                   {VideoType::WinScreenReward, &G::OnBtnRewardsClaim_Proceess},
                   {VideoType::SpecialLevelReward, &G::OnBtnSpecialLevelYes_Process},
                   {VideoType::GameSkipReward, &G::OnBtnGameSkip_Process},
                   {VideoType::Ads2xPopupOnNormal, &G::OnPopupShowAds_Process}});
}

// Each perk has a separate method, so the purpose alone decides which one is given.
void VideoPayoutTable::Register(PerksManager& perks) {
    using P = PerksManager;
    Pays<P>(perks, {{VideoType::FreeAutoSolverReward, &P::FreeAutoSolverRewards_Give},
                    {VideoType::FreeHintReward, &P::FreeHintRewards_Give}});
}

void VideoPayoutTable::Register(ChallangeGameplayManager& challange) {
    using C = ChallangeGameplayManager;
    Pays<C>(challange, {{VideoType::ChallangeReward, &C::OnChallangeBtn_Unlock_Process},
                        {VideoType::ChallangeWinClaimReward, &C::OnBtnWinClaim_Proceess},
                        {VideoType::ChallangeLoseSkipReward, &C::OnBtnLoseSkip_Process},
                        {VideoType::Ads2xPopupOnChallange, &C::OnPopupShowAds_Process}});
}

void VideoPayoutTable::Register(ModeManager& modes) {
    using M = ModeManager;
    // Both purposes run the same method, which isn't told which of them was paid. The mode to
    // unlock therefore has to be known to the ModeManager before the payout arrives.
    Pays<M>(modes, {{VideoType::PlayModeDragReward, &M::UnlockModeBtn_Process},
                    {VideoType::PlayModeConnectReward, &M::UnlockModeBtn_Process}});
}

void VideoPayoutTable::Register(RewardGrants& shop) {
    using R = RewardGrants;
    // The callbacks pass nothing on, so CashShopCoinBtn_Process must find out from its own object
    // what to pay for the single CashPacks purpose.
    Pays<R>(shop, {{VideoType::FreeCoinsReward, &R::FreeCoinsRewads_Give},
                   {VideoType::AutoSolverPack01, &R::OnAutoSolverPack01_Process},
                   {VideoType::HintPack01, &R::OnHintPack01_Process},
                   {VideoType::CashPacks, &R::CashShopCoinBtn_Process}});
}

void VideoPayoutTable::Register(PauseScreenExtraCashScript& pause) {
    using P = PauseScreenExtraCashScript;
    // A single row still goes through the shared helper, so it is bound to its payer like the
    // others.
    Pays<P>(pause, {{VideoType::PauseScreenExtraCash, &P::OnBtnPauseScreenExtraGold_Process}});
}

void VideoPayoutTable::Register(DragGameManager& drag) {
    using D = DragGameManager;
    Pays<D>(drag, {{VideoType::DragWinClaimReward, &D::OnBtnWinClaim_Proceess},
                   {VideoType::DragLoseSkipReward, &D::OnBtnLoseSkip_Process},
                   {VideoType::Ads2xPopupOnDrag, &D::OnPopupShowAds_Process}});
}

// Covers only the win claim and the doubling popup. The auto-solve payout belongs to the board's
// overload, so connect mode needs both registered.
void VideoPayoutTable::Register(ConnectGameManager& connect) {
    using C = ConnectGameManager;
    Pays<C>(connect, {{VideoType::ConnectWinClaimReward, &C::OnBtnWinClaim_Proceess},
                      {VideoType::Ads2xPopupOnConnect, &C::OnPopupShowAds_Process}});
}

// Bypasses the helper because the paying method belongs to the board's model, not to the board.
// Model() is called when the payout runs, not here, so the prompt goes to the model the board
// returns at that moment, while the registration stays tied to the board.
void VideoPayoutTable::Register(ConnectBoardModel& board) {
    TorvexMediation::VideoPayouts::Register(VideoType::ConnectAutoSolveReward, board,
                                            [&board] { board.Model().GetPrompted_Process(); });
}

} // namespace game
