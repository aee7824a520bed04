/*
 * Ends a level: plays the win or lose sequence as a coroutine, then lets the buttons pay and
 * leave. A win first passes the level, then celebrates, may offer a doubled reward, shows the win
 * screen with its follow-ups and counts the coins up. TotalRewards is set by the sequence and paid
 * by a button, and m_winRewardGranted makes next and claim pay once between them. A loss sets
 * TotalRewards to 0 and leaves the level number alone, so the next button replays the same level.
 */
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/saturating.hpp"
#include "mediation/ad_requests.hpp"
#include "mediation/custom_ads_script.hpp"
#include "puzzle/gameplay_manager.hpp"
#include "rewards/ads2x_offer.hpp"
#include "rewards/celebration.hpp"
#include "rewards/reward_count_up.hpp"
#include "shell/game_data_handler.hpp"
#include "shell/header_manager.hpp"
#include "shell/mode_manager.hpp"
#include "shell/screen_text.hpp"
#include "shell/vibration_manager.hpp"

// The end of a level: the win and lose sequences, the double-reward offer, the follow-up
// screens and the buttons that pay the reward and move on.
namespace game {
using namespace engine;
using TorvexMediation::CustomAdsScript;

namespace {
constexpr float kFollowUpScreenDelay = 0.35f;
constexpr float kBeforeCountUp = 0.8f;
constexpr int kAds2xCountdown = 5;
constexpr float kClaimReloadSeconds = 5;
// Given to both PassLevel and GrantOwedReward, so the reward named at the win and the one paid
// later carry the same type.
constexpr const char* kLevelType = "normal";

// Mode-unlock popups after a win arrive with the play-mode unlocks; until then none is shown.
bool ModeUnlockPopupShown(int level) {
    auto modes = ModeManager::instance;
    // CheckAndShowPopup tests and shows in one call, so this is no harmless query. Without a
    // ModeManager the answer is no and the usual reload follows.
    return modes && modes->CheckAndShowPopup(level);
}

int Balance() { return GameDataHandler::GoldNow(); }
// The scene may stay under a mode-unlock popup after the win screen pays, so the coin header
// counts the coins in now rather than at the reload.
void GrantWinReward(int coins) {
    if (auto data = GameDataHandler::instance) data->GrantOwedReward(kLevelType, coins);
    if (auto header = HeaderManager::instance) header->SetCashTextValues(true, coins);
}
// After a win PassLevel has already moved this on, which is why the win sequence works with n - 1;
// after a loss it still names the level just played. Without player data it is 1.
int CurrentLevel() {
    auto data = GameDataHandler::instance;
    return data ? data->GetCurrentLevel() : 1;
}
} // namespace

void GameplayManager::ShowWinScreen() { StartCoroutine(ShowWinScreen_Process()); }
void GameplayManager::ShowLoseScreen() { StartCoroutine(ShowLoseScreen_Process()); }

// On any run but the first an interstitial is requested whatever the remote value says. On the
// first run the level must lie beyond that value: with 3, level 3 brings none and level 4 does.
void GameplayManager::InterstitialRule(int levelJustPlayed) {
    if (!AdFacadeExists()) return;
    auto ads = CustomAdsScript::Instance;
    const bool firstRun = ads && ads->IsGameStartedFirstTime;
    const auto afterLevel = CustomAdsScript::GetRemoteValue(CustomAdsScript::AdShowAfterLvl).LongValue();
    if (!firstRun || afterLevel < levelJustPlayed) ShowMediationInterstitial();
}

Task GameplayManager::Ads2xOffer() { return RunAds2xOffer(*this, TorvexMediation::VideoType::Ads2xPopupOnNormal); }

Task GameplayManager::ShowWinScreen_Process() {
    auto& ui = AllGameplayUiRefrences;
    // Comes before the first wait: it ends the timer loop and keeps a late match from starting a
    // second sequence during the celebration.
    GameInProgress = false;
    const int baseReward = CanShowSpecialMissionPopUp ? kWinRewardSpecial : kWinReward;
    if (auto data = GameDataHandler::instance) data->PassLevel(kLevelType, baseReward);
    const int n = CurrentLevel(); // the level just won is n − 1
    co_await Celebrate(ui.ScreenBlokcer, ui.WinConfettieObjects);

    // Winning level 4 or a later one can bring the offer. It must finish before TotalRewards is
    // set below, where ShouldGiveAds2xReward turns 100 into 200 or 150 into 300.
    if (CanShowAds2xPopUp && n - 1 >= 4) co_await Ads2xOffer();

    if (auto v = VibrationManager::instance) v->VibrateOnWin();
    Show(ui.WinScreen, true);
    TotalRewards = baseReward;
    if (ShouldGiveAds2xReward) TotalRewards *= 2;
    // The win reward is granted when a button is pressed, so this is the balance without it, and
    // the count-up starts from there.
    const int start = Balance();
    SetText(ui.WinTotalText, 0);
    SetText(ui.WinSolvedCorrectText, 0);
    InterstitialRule(n - 1);

    // The level just won is 3.
    if (n == 4) {
        co_await WaitForSeconds{kFollowUpScreenDelay};
        Show(RateUsSreen, true);
    }
    // At n = 6 the level just won is 5. The next test takes n = 10, 15 and 20, so levels 9, 14 and
    // 19. IsGiftLevel marks the same levels on the header strip and must change together with both
    // tests.
    if (n - 1 <= 5 && (n - 1) % 5 == 0) {
        co_await WaitForSeconds{kFollowUpScreenDelay};
        Show(ui.WinRewardsScreen, true);
    }
    if (n - 1 >= 6 && n % 5 == 0) {
        co_await WaitForSeconds{kFollowUpScreenDelay};
        Show(ui.WinRewardsScreen, true);
    }
    co_await WaitForSeconds{kBeforeCountUp};
    co_await CountUpReward(ui.WinTotalText, ui.WinSolvedCorrectText, start, TotalRewards);
    if (AdFacadeExists()) SendLevelEnd("SendLevel_EndWin", "normal");
}

Task GameplayManager::ShowLoseScreen_Process() {
    auto& ui = AllGameplayUiRefrences;
    GameInProgress = false;
    co_await Celebrate(ui.ScreenBlokcer, ui.LoseConfettieObjects);

    if (auto v = VibrationManager::instance) v->VibrateOnLose();
    Show(ui.LoseScreen, true);
    TotalRewards = 0;
    const int start = Balance();
    SetText(ui.LoseTotalText, 0);
    SetText(ui.LoseSolvedCorrectText, 0);
    InterstitialRule(CurrentLevel());
    co_await WaitForSeconds{kBeforeCountUp};
    co_await CountUpReward(ui.LoseTotalText, ui.LoseSolvedCorrectText, start, TotalRewards);
    if (AdFacadeExists()) SendLevelEnd("SendLevel_EndLose", "normal");
}

// Asks about the level to be played next. If a mode popup appears the scene stays loaded whatever
// the delay, and the cleared flag keeps the next load from starting a level by itself.
void GameplayManager::LeaveWinScreen(float reloadDelaySeconds) {
    if (ModeUnlockPopupShown(CurrentLevel())) {
        ShouldStartGameplay = false;
        return;
    }
    if (reloadDelaySeconds <= 0)
        LoadScene();
    else
        Invoke("LoadScene", reloadDelaySeconds, [this] { LoadScene(); });
}

void GameplayManager::OnBtnWin() {
    // The reward is paid once: after a claimed multiplier the screen waits for its reload, and
    // a press of next meanwhile must not pay the level a second time.
    if (!m_winRewardGranted) {
        m_winRewardGranted = true;
        GrantWinReward(TotalRewards);
    }
    Show(AllGameplayUiRefrences.WinScreen, false);
    LeaveWinScreen(0);
}

void GameplayManager::OnBtnWinClaim() {
    if (rewardsScrollerScript) rewardsScrollerScript->OnBtnGiveRewardShow(AllGameplayUiRefrences.BtnWinClaimNext.get());
    ShowRewardedVideo(TorvexMediation::VideoType::WinClaimReward, "Win Claim Reward");
}

void GameplayManager::OnBtnWinClaim_Proceess() {
    // A claim that arrives after next has paid, or arrives twice, is ignored.
    if (m_winRewardGranted) return;
    m_winRewardGranted = true;
    const int multiplier = rewardsScrollerScript ? rewardsScrollerScript->MultiValue : 1;
    Log::Info("TotalRewards1 " + std::to_string(TotalRewards));
    Log::Info("GetGoldValue " + std::to_string(Balance()));
    // Multiplies what the win sequence left, a doubling included: 100 doubled to 200 and a
    // MultiValue of 3 give 600.
    TotalRewards = TotalRewards * multiplier;
    Log::Info("TotalRewards2 " + std::to_string(TotalRewards));
    // Worked out before the grant, while the balance does not yet hold these coins: 1000 and 600
    // show as 1600. The sum is capped instead of overflowing.
    SetText(AllGameplayUiRefrences.WinTotalText, AddSaturated(Balance(), TotalRewards));
    GrantWinReward(TotalRewards);
    // Scheduled apart from LeaveWinScreen, so the gift screen also closes when a mode popup keeps
    // the scene from reloading.
    Invoke("setuifalse", kClaimReloadSeconds, [this] { setuifalse(); });
    LeaveWinScreen(kClaimReloadSeconds);
}

void GameplayManager::OnBtnRewardsClaim() { ShowRewardedVideo(TorvexMediation::VideoType::WinScreenReward, "Win Screen Reward"); }

void GameplayManager::OnBtnRewardsClaim_Proceess() {
    // The gift is paid at once and apart from the level's own reward: TotalRewards and
    // m_winRewardGranted stay untouched, so next or claim still pays.
    if (auto data = GameDataHandler::instance) data->AddGoldValue(kGiftReward);
    if (auto& anim = AllGameplayUiRefrences.WinRewardsScreenAnim) anim->SetTrigger("Open");
}

void GameplayManager::OnBtnRewardsNoThanks() { Show(AllGameplayUiRefrences.WinRewardsScreen, false); }

void GameplayManager::OnBtnRewardsNext() {
    Log::Info("winscreenfalse");
    Show(AllGameplayUiRefrences.WinRewardsScreen, false);
}

void GameplayManager::setuifalse() { Show(AllGameplayUiRefrences.WinRewardsScreen, false); }

void GameplayManager::OnBtnLoseNext() {
    if (auto data = GameDataHandler::instance) data->AddGoldValue(TotalRewards);
    Show(AllGameplayUiRefrences.LoseScreen, false);
    LoadScene();
}

void GameplayManager::OnBtnLoseSkip() { ShowRewardedVideo(TorvexMediation::VideoType::LoseSkipReward, "Lose Skip Reward"); }

void GameplayManager::OnBtnLoseSkip_Process() {
    // Advances the level before the reload; without this the new scene would start the lost level
    // again, as OnBtnLoseNext does.
    if (auto data = GameDataHandler::instance) data->GotoNextLevel();
    Show(AllGameplayUiRefrences.LoseScreen, false);
    LoadScene();
}

void GameplayManager::OnRateUsClicked() {
    OpenLink_RateUs();
    Show(RateUsSreen, false);
}

void GameplayManager::OnRateUsCancel() { Show(RateUsSreen, false); }

} // namespace game
