#include "connect_mode/connect_game_manager.hpp"

#include <climits>

#include "engine/core/log.hpp"
#include "engine/core/saturating.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "mediation/ad_requests.hpp"
#include "mediation/video_type.hpp"
#include "puzzle/rewards_scroller_script.hpp"
#include "rewards/ads2x_offer.hpp"
#include "shell/game_data_handler.hpp"
#include "shell/owed_reward.hpp"
#include "shell/vibration_manager.hpp"

// The end of a connect level: the stored index moves on when the win screen opens, the coins are
// counted up, and a button pays them and loads the next level.
namespace game {
using namespace engine;

namespace {
constexpr float kBeforeCountUp = 0.8f;
constexpr float kCountUpStepSeconds = 0.025f;
constexpr int kCountUpParts = 15;
constexpr float kClaimReloadSeconds = 5;

constexpr const char* kMode = "connect";

int MulSaturating(int a, int b) {
    const long long s = (long long)a * (long long)b;
    return s > INT_MAX ? INT_MAX : s < INT_MIN ? INT_MIN : int(s);
}
void Show(const Ref<GameObject>& o, bool on) {
    if (o) o->SetActive(on);
}
void SetText(const Ref<Text>& t, long long v) {
    if (t) t->text = std::to_string(v);
}
} // namespace

void ConnectGameManager::SetWinScreen(bool show) {
    if (show) ShowWinScreen();
}

void ConnectGameManager::ShowWinScreen() {
    if (m_winStarted) return;
    m_winStarted = true;
    StartCoroutine(ShowWinScreen_Process());
}

Task ConnectGameManager::Ads2xOffer() { return RunAds2xOffer(*this, TorvexMediation::VideoType::Ads2xPopupOnConnect); }

void ConnectGameManager::OnPopupShowAds_Process() { Ads2xRewardVideoDone = true; }

Task ConnectGameManager::CountUp(int startBalance) {
    const int step = TotalRewards / kCountUpParts;
    int counter = 0;
    // A reward below 15 coins has a step of 0 and is shown in one go.
    while (step > 0 && counter < TotalRewards) {
        co_await WaitForSeconds{kCountUpStepSeconds};
        counter = std::min(TotalRewards, counter + step);
        SetText(WinSolvedCorrectText, counter);
        SetText(WinTotalText, (long long)startBalance + counter);
    }
    SetText(WinSolvedCorrectText, TotalRewards);
    SetText(WinTotalText, (long long)startBalance + TotalRewards);
    SendLevelEnd("SendLevel_EndWin", kMode);
}

Task ConnectGameManager::ShowWinScreen_Process() {
    if (PauseBtn) PauseBtn->gameObject().SetActive(false);
    Show(PauseScreen, false);
    // The level counts as passed now; its coins are owed until a button pays them, so that a
    // game closed on this screen pays them at the next launch.
    OwedReward::Record(kMode, kWinReward, {{LevelString, AddSaturated(PlayerPrefs::GetInt(LevelString, 0), 1)}});

    if (CanShowAds2xPopUp) co_await Ads2xOffer();
    else ShouldGiveAds2xReward = false;

    if (auto v = VibrationManager::instance) v->VibrateOnWin();
    Show(WinScreenObject, true);
    TotalRewards = ShouldGiveAds2xReward ? 2 * kWinReward : kWinReward;
    const int start = Balance();
    SetText(WinSolvedCorrectText, 0);
    SetText(WinTotalText, 0);
    ShowMediationInterstitial();
    co_await WaitForSeconds{kBeforeCountUp};
    co_await CountUp(start);
}

void ConnectGameManager::OnBtnWin() {
    if (!m_winStarted || m_leaving) return;
    // Paid once: after a claimed multiplier the screen waits for its reload.
    if (!m_rewardPaid) {
        m_rewardPaid = true;
        OwedReward::Grant(kMode, TotalRewards);
    }
    ReloadScene();
}

void ConnectGameManager::OnBtnWinClaim() {
    if (!m_winStarted || m_rewardPaid) return;
    if (rewardsScrollerScript) rewardsScrollerScript->OnBtnGiveRewardShow(BtnWinClaimNext.get());
    ShowRewardedVideo(TorvexMediation::VideoType::ConnectWinClaimReward, "Connect Win Claim Reward");
}

void ConnectGameManager::OnBtnWinClaim_Proceess() {
    if (!m_winStarted || m_rewardPaid) return;
    m_rewardPaid = true;
    const int multiplier = rewardsScrollerScript ? rewardsScrollerScript->MultiValue : 1;
    TotalRewards = MulSaturating(TotalRewards, multiplier);
    SetText(WinTotalText, (long long)Balance() + TotalRewards);
    OwedReward::Grant(kMode, TotalRewards);
    ShowBalance();
    Invoke("ReloadAfterClaim", kClaimReloadSeconds, [this] {
        Show(WinScreenObject, false);
        ReloadScene();
    });
}

} // namespace game
