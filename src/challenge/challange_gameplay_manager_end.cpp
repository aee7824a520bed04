/*
 * Plays out the end of a challenge and pays for it. A win or a loss runs as a coroutine that stops
 * the board, celebrates, shows its screen and reports the result, while the coins are handed over
 * only when a button is pressed. TotalRewards carries the amount from the coroutine to the
 * buttons, and m_winRewardGranted is shared by the two paying handlers so that a win is paid once.
 * Each way out clears the active challenge and reloads the scene.
 */
#include <string>

#include "challenge/challange_gameplay_manager.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "mediation/ad_requests.hpp"
#include "puzzle/gameplay_manager.hpp"
#include "rewards/ads2x_offer.hpp"
#include "rewards/celebration.hpp"
#include "rewards/reward_count_up.hpp"
#include "shell/game_data_handler.hpp"
#include "shell/header_manager.hpp"
#include "shell/owed_reward.hpp"
#include "shell/screen_text.hpp"
#include "shell/vibration_manager.hpp"

// The end of a challenge: the win and lose sequences, the double-reward offer and the buttons
// that pay and leave.
namespace game {
using namespace engine;

namespace {
constexpr float kBeforeCountUp = 0.8f;
constexpr int kAds2xCountdown = 5;
// Record and both Grant calls share this key, so the owed win and its payment name the same
// reward.
constexpr const char* kLevelType = "challange";

int Balance() { return GameDataHandler::GoldNow(); }
} // namespace

void ChallangeGameplayManager::ShowWinScreen() { StartCoroutine(ShowWinScreen_Process()); }
void ChallangeGameplayManager::ShowLoseScreen() { StartCoroutine(ShowLoseScreen_Process()); }

Task ChallangeGameplayManager::Ads2xOffer() { return RunAds2xOffer(*this, TorvexMediation::VideoType::Ads2xPopupOnChallange); }

Task ChallangeGameplayManager::ShowWinScreen_Process() {
    auto& ui = AllChallangeGameplayUiRefrences;
    // Stops NewPairMade from reaching a second verdict while the sequence is running.
    GameInProgress = false;
    ClearActiveChallange();
    // Won now, paid by the win screen's button: a kill in between must not lose the coins.
    OwedReward::Record(kLevelType, kWinReward);
    co_await Celebrate(ui.ScreenBlokcer, ui.WinConfettieObjects);

    // Awaited before the total is set, because ShouldGiveAds2xReward is read just after it: 600
    // coins when it is set, otherwise 300.
    if (CanShowAds2xPopUp) co_await Ads2xOffer();

    if (auto v = VibrationManager::instance) v->VibrateOnWin();
    Show(ui.WinScreen, true);
    TotalRewards = ShouldGiveAds2xReward ? kWinReward2x : kWinReward;
    // Nothing has been paid yet, so this is the balance without the win, from which the count-up
    // starts.
    const int start = Balance();
    SetText(ui.WinTotalText, 0);
    SetText(ui.WinSolvedCorrectText, 0);
    if (AdFacadeExists()) ShowMediationInterstitial();
    co_await WaitForSeconds{kBeforeCountUp};
    co_await CountUpReward(ui.WinTotalText, ui.WinSolvedCorrectText, start, TotalRewards);
    SendLevelEnd("SendLevel_EndWin", kLevelType);
}

Task ChallangeGameplayManager::ShowLoseScreen_Process() {
    auto& ui = AllChallangeGameplayUiRefrences;
    GameInProgress = false;
    ClearActiveChallange();
    co_await Celebrate(ui.ScreenBlokcer, ui.LoseConfettieObjects);

    if (auto v = VibrationManager::instance) v->VibrateOnLose();
    Show(ui.LoseScreen, true);
    // OnBtnLoseNext adds this value to the balance, so it has to be zero after a loss.
    TotalRewards = 0;
    SetText(ui.LoseTotalText, 0);
    SetText(ui.LoseSolvedCorrectText, 0);
    if (AdFacadeExists()) ShowMediationInterstitial();
    co_await WaitForSeconds{kBeforeCountUp};
    SetText(ui.LoseTotalText, Balance());
    SetText(ui.LoseSolvedCorrectText, 0);
    SendLevelEnd("SendLevel_EndLose", kLevelType);
}

void ChallangeGameplayManager::OnBtnWin() {
    // Paid once: a press of next after a claimed multiplier must not pay the challenge again.
    if (!m_winRewardGranted) {
        m_winRewardGranted = true;
        OwedReward::Grant(kLevelType, TotalRewards);
        if (auto header = HeaderManager::instance) header->SetCashTextValues(false, 0);
    }
    Show(AllChallangeGameplayUiRefrences.WinScreen, false);
    ClearActiveChallange();
    LoadScene();
}

// Pays nothing itself; it only asks for the video. The payment is in OnBtnWinClaim_Proceess.
void ChallangeGameplayManager::OnBtnWinClaim() {
    if (rewardsScrollerScript)
        rewardsScrollerScript->OnBtnGiveRewardShow(AllChallangeGameplayUiRefrences.BtnWinClaimNext.get());
    ShowRewardedVideo(TorvexMediation::VideoType::ChallangeWinClaimReward, "Challange Win Claim Reward");
}

void ChallangeGameplayManager::OnBtnWinClaim_Proceess() {
    // Shares the flag with OnBtnWin, so whichever runs first pays and the other cannot add to it.
    if (m_winRewardGranted) return;
    m_winRewardGranted = true;
    // Without a scroller the multiplier is 1 and the plain total is paid. A MultiValue of 3 turns
    // 300 into 900, or a doubled 600 into 1800.
    const int multiplier = rewardsScrollerScript ? rewardsScrollerScript->MultiValue : 1;
    TotalRewards = TotalRewards * multiplier;
    SetText(AllChallangeGameplayUiRefrences.WinTotalText, TotalRewards);
    OwedReward::Grant(kLevelType, TotalRewards);
    if (auto header = HeaderManager::instance) header->SetCashTextValues(false, 0);
    Show(AllChallangeGameplayUiRefrences.WinScreen, false);
    ClearActiveChallange();
    LoadScene();
}

void ChallangeGameplayManager::OnBtnLoseNext() {
    if (auto data = GameDataHandler::instance) data->AddGoldValue(TotalRewards);
    Show(AllChallangeGameplayUiRefrences.LoseScreen, false);
    ClearActiveChallange();
    GameplayManager::ShouldStartGameplay = false;
    LoadScene();
}

void ChallangeGameplayManager::OnBtnLoseSkip() {
    ShowRewardedVideo(TorvexMediation::VideoType::ChallangeLoseSkipReward, "Challange Lose Skip Reward");
}

// Leaves like OnBtnLoseNext but does not touch the balance.
void ChallangeGameplayManager::OnBtnLoseSkip_Process() {
    Show(AllChallangeGameplayUiRefrences.LoseScreen, false);
    ClearActiveChallange();
    GameplayManager::ShouldStartGameplay = false;
    LoadScene();
}

} // namespace game
