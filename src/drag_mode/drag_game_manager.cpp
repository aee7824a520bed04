/*
 * Carries one play of a drag level from the scene's load to the next load. Start binds the buttons
 * and lets SetActiveLevel turn the stored index into a level object, a number and captions. The
 * first of StartWinScreen and StartLoseScreen to be called latches m_verdict and runs its
 * coroutine, which fills the end screen and sets TotalRewards. The button handlers pay out that
 * sum and load a scene, so whatever must outlive the play goes through PlayerPrefs, OwedReward or
 * GameDataHandler.
 */
#include "drag_mode/drag_game_manager.hpp"

#include "drag_mode/region_generator.hpp"
#include "engine/anim/animation.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/saturating.hpp"
#include "engine/core/world.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "mediation/ad_requests.hpp"
#include "mediation/custom_ads_script.hpp"
#include "puzzle/gameplay_manager.hpp"
#include "puzzle/rewards_scroller_script.hpp"
#include "rewards/ads2x_offer.hpp"
#include "shell/game_data_handler.hpp"
#include "shell/owed_reward.hpp"
#include "shell/scene_names.hpp"
#include "shell/vibration_manager.hpp"

namespace game {
using engine::PlayerPrefs;
using engine::WaitForSeconds;
using engine::WaitUntil;

engine::Ref<DragGameManager> DragGameManager::instance;

namespace {
constexpr int kAds2xCountdown = 5;
// With the step chosen in ShowWinScreen_Process, a reward of 100 takes 17 ticks, about 0.43 s in
// all.
constexpr float kCountUpStepSeconds = 0.025f;

// An unset reference is skipped, here and in SetText and Bind, so a scene can leave objects
// unassigned.
void Show(const engine::Ref<engine::GameObject>& g, bool on) {
    if (engine::GameObject* o = g.get()) o->SetActive(on);
}
void SetText(const engine::Ref<engine::Text>& t, int value) {
    if (engine::Text* text = t.get()) text->text = std::to_string(value);
}
void Bind(const engine::Ref<engine::Button>& b, std::function<void()> fn) {
    if (engine::Button* button = b.get()) button->onClick.Subscribe(std::move(fn));
}
int Balance() { return GameDataHandler::GoldNow(); }
void AddCoins(int amount) {
    if (GameDataHandler* data = GameDataHandler::instance.get()) data->AddGoldValue(amount);
}
} // namespace

std::string DragGameManager::LevelCaption(int n) {
    return n <= 9 ? "LEVEL : 0" + std::to_string(n) : "LEVEL : " + std::to_string(n);
}

std::string DragGameManager::WinLevelCaption(int n) {
    return n <= 9 ? "LEVEL 0" + std::to_string(n) : "LEVEL " + std::to_string(n);
}

// The first manager to wake keeps the instance slot. The callback captures nothing and looks the
// instance up on each call, so it can outlive this object and answers 0 while there is no manager.
void DragGameManager::Awake() {
    if (!instance) instance = this;
    // The regions seed their obstacle pick with the level shown.
    RegionGenerator::ActiveLevelNumber = [] {
        DragGameManager* dm = instance.get();
        return dm ? dm->ActiveLevelNumber : 0;
    };
}

// Only the registered manager clears the slot; destroying a second one leaves the one in use
// reachable.
void DragGameManager::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void DragGameManager::Start() {
    BindButtons();
    // The balance is compared once, at scene start; OnBtnRestart checks it again when the button
    // is pressed.
    if (engine::Button* restart = PauseScreenRestartBtn.get())
        restart->interactable = !GameDataHandler::instance || Balance() >= PauseScreenRestartBtnValue;
    // Has to run before the level-start event below, which sends ActiveLevelNumber; that is -1
    // until this call sets it.
    SetActiveLevel();
    Show(ToEnableObject, true);
    using TorvexMediation::CustomAdsScript;
    if (CustomAdsScript* ads = CustomAdsScript::Instance.get()) {
        ads->SendLevel_Start(ActiveLevelNumber, "drag");
        CanShowAds2xPopUp = CustomAdsScript::GetRemoteValue(CustomAdsScript::Ads2xPopup).BooleanValue();
        // A video seen in another mode or an earlier level says nothing about this one.
        ads->Reset_RewardedVideoSeen();
    }
    if (GameDataHandler::instance) {
        ShowCash(Balance());
    } else {
        for (const auto& t : HeaderCashText)
            if (engine::Text* text = t.get()) text->text = "<color=teal>Test Mode</color>";
    }
}

void DragGameManager::BindButtons() {
    Bind(PauseBtn, [this] { OnBtnPause(); });
    Bind(PauseScreenResumeBtn, [this] { OnBtnResume(); });
    Bind(PauseScreenHomeBtn, [this] { OnBtnHome(); });
    Bind(PauseScreenRestartBtn, [this] { OnBtnRestart(); });
    Bind(BtnWinNext, [this] { OnBtnWin(); });
    Bind(BtnWinClaimNext, [this] { OnBtnWinClaim(); });
    Bind(BtnLoseNext, [this] { OnBtnLoseNext(); });
    Bind(BtnLoseSkip, [this] { OnBtnLoseSkip(); });
    // ShowWinScreen_Process reads this flag once the offer is over, so declining leaves the plain
    // reward.
    Bind(BtnAds2xNoThanks, [this] { ShouldGiveAds2xReward = false; });
}

// Example with five level objects and a stored index of 7: the number becomes 8 and the caption
// "LEVEL : 08", then the index wraps to 7 % 5 = 2 and the level counts as a repeat. The number is
// taken before the wrap, so it keeps rising while the objects come round again.
void DragGameManager::SetActiveLevel() {
    IsRepeatingLevel = false;
    // -1 stands for a missing key, so a first visit writes index 0 to the store.
    if (PlayerPrefs::GetInt(LevelString, -1) == -1) PlayerPrefs::SetInt(LevelString, 0);
    LevelIndex = IsInTestMode ? TestModeIndex : PlayerPrefs::GetInt(LevelString, 0);
    // A damaged store may hold a negative index; it plays from the first level.
    if (LevelIndex < 0) LevelIndex = 0;
    // Tested before the wrap below, so a repeat that comes round to the first object does not show
    // the tutorial again.
    if (LevelIndex == 0) Show(TutorialObject, true);
    ActiveLevelNumber = engine::AddSaturated(LevelIndex, 1); // a damaged store may hold the largest index
    if (engine::Text* t = LevelNumber.get()) t->text = LevelCaption(ActiveLevelNumber);
    if (engine::Text* t = WinScreenLevelNumber.get()) t->text = WinLevelCaption(ActiveLevelNumber);
    if (LevelObjects.empty()) {
        engine::Log::Error("drag scene has no level objects to show");
        return;
    }
    if (LevelIndex >= int(LevelObjects.size())) {
        LevelIndex %= int(LevelObjects.size());
        IsRepeatingLevel = true;
    }
    LevelObjectInUse = LevelObjects[size_t(LevelIndex)];
    Show(LevelObjectInUse, true);
}

void DragGameManager::ShowCash(int balance) {
    for (const auto& t : HeaderCashText)
        if (engine::Text* text = t.get()) text->text = std::to_string(balance);
}

// Serves restart, replay and next level alike: after the load SetActiveLevel reads the stored
// index again, so an advance must be stored before this call.
void DragGameManager::ReloadScene() { engine::World::Get().LoadScene(BuildIndex(SceneNames::DragGameArea)); }

// The first verdict stands. Nothing here resets m_verdict, so a later win or lose call in the same
// play does nothing.
void DragGameManager::StartWinScreen() {
    if (m_verdict) return;
    m_verdict = true;
    StartCoroutine(ShowWinScreen_Process());
}

void DragGameManager::StartLoseScreen() {
    if (m_verdict) return;
    m_verdict = true;
    StartCoroutine(ShowLoseScreen_Process());
}

engine::Task DragGameManager::ShowWinScreen_Process() {
    co_await WaitForSeconds{1.75f};
    // The level is passed here but paid by the buttons: the debt and the advance are stored
    // together, so a kill on the win screen loses no coins.
    OwedReward::Record("drag", kWinReward,
                       {{LevelString, engine::AddSaturated(PlayerPrefs::GetInt(LevelString, 0), 1)}});

    // The offer has to be over before the reward is chosen below, because its outcome decides
    // between 100 and 200 coins.
    if (CanShowAds2xPopUp) co_await RunAds2xOffer(*this, TorvexMediation::VideoType::Ads2xPopupOnDrag);

    if (VibrationManager* haptics = VibrationManager::instance.get()) haptics->VibrateOnWin();
    Show(WinScreenObject, true);
    TotalRewards = ShouldGiveAds2xReward ? kDoubledWinReward : kWinReward;
    // Read once before the count-up. The reward is not in it yet, so the total runs from the old
    // balance, for example from 250 to 350.
    const int balance = Balance();
    int counter = 0;
    const int step = TotalRewards / 15;
    SetText(WinSolvedCorrectText, 0);
    SetText(WinTotalText, 0);
    ShowMediationInterstitial();
    co_await WaitForSeconds{0.8f};
    // The count-up ends on the exact reward even when the step does not divide it.
    while (counter < TotalRewards) {
        co_await WaitForSeconds{kCountUpStepSeconds};
        // 100 / 15 gives a step of 6: sixteen ticks reach 96 and the last is cut to 100. The lower
        // bound of 1 keeps the loop moving for a reward below 15, whose step would be 0.
        counter = std::min(TotalRewards, counter + std::max(1, step));
        SetText(WinSolvedCorrectText, counter);
        SetText(WinTotalText, engine::AddSaturated(balance, counter));
    }
    SetText(WinSolvedCorrectText, TotalRewards);
    SetText(WinTotalText, engine::AddSaturated(balance, TotalRewards));
    SendLevelEnd("SendLevel_EndWin", "drag");
}

// Leaves the stored index alone, so unless the player skips, the next load plays the same level.
engine::Task DragGameManager::ShowLoseScreen_Process() {
    if (VibrationManager* haptics = VibrationManager::instance.get()) haptics->VibrateOnLose();
    Show(LoseScreenObject, true);
    // Skipping needs a video; without anything to show one the button would do nothing.
    if (engine::Button* skip = BtnLoseSkip.get()) skip->gameObject().SetActive(AdFacadeExists());
    TotalRewards = 0;
    SetText(LoseSolvedCorrectText, 0);
    SetText(LoseTotalText, 0);
    ShowMediationInterstitial();
    co_await WaitForSeconds{0.8f};
    SetText(LoseSolvedCorrectText, 0);
    SetText(LoseTotalText, Balance());
    SendLevelEnd("SendLevel_EndLose", "drag");
}

void DragGameManager::OnBtnWin() {
    OwedReward::Grant("drag", TotalRewards);
    TotalRewards = 0; // a second press before the reload pays nothing more
    Show(WinScreenObject, false);
    ReloadScene();
}

// Pays nothing itself. TotalRewards stays as it is until the video pays out, so the plain reward
// is still there for the next button.
void DragGameManager::OnBtnWinClaim() {
    if (RewardsScrollerScript* scroller = rewardsScrollerScript.get()) scroller->OnBtnGiveRewardShow(BtnWinClaimNext.get());
    ShowRewardedVideo(TorvexMediation::VideoType::DragWinClaimReward, "Drag Win Claim Reward");
}

// A reward of 100 with a multiplier of 3 pays 300; without a scroller it stays 100.
void DragGameManager::OnBtnWinClaim_Proceess() {
    const int multi = rewardsScrollerScript ? rewardsScrollerScript->MultiValue : 1;
    TotalRewards *= multi;
    // Written before the grant: afterwards Balance() would already hold the reward and the sum
    // would count it twice.
    if (engine::Text* t = WinTotalText.get()) t->text = std::to_string(engine::AddSaturated(Balance(), TotalRewards));
    OwedReward::Grant("drag", TotalRewards);
    TotalRewards = 0;
    // The coins are in; the next button must not pay them again while the screen stays up.
    if (engine::Button* next = BtnWinNext.get()) next->interactable = false;
    // With the next button disabled, this delayed call is what closes the screen and loads the
    // next level.
    Invoke("ReloadScene", 5, [this] {
        Show(WinScreenObject, false);
        ReloadScene();
    });
}

void DragGameManager::OnPopupShowAds_Process() { Ads2xRewardVideoDone = true; }

// The lose coroutine has set TotalRewards to 0, so this adds no coins.
void DragGameManager::OnBtnLoseNext() {
    AddCoins(TotalRewards);
    Show(LoseScreenObject, false);
    ReloadScene();
}

void DragGameManager::OnBtnLoseSkip() {
    ShowRewardedVideo(TorvexMediation::VideoType::DragLoseSkipReward, "Drag Lose Skip Reward");
}

// A paid skip moves past the lost drag level; the main mode's level is the player's own.
void DragGameManager::OnBtnLoseSkip_Process() {
    Show(LoseScreenObject, false);
    // Advances the stored index, not LevelIndex, which may have been wrapped: with 7 stored and
    // five objects this writes 8, where LevelIndex would give 3.
    PlayerPrefs::SetInt(LevelString, engine::AddSaturated(PlayerPrefs::GetInt(LevelString, 0), 1));
    ReloadScene();
}

void DragGameManager::OnBtnPause() {
    Show(PauseScreen, true);
    ShowMediationInterstitial();
}

void DragGameManager::OnBtnResume() { Show(PauseScreen, false); }

void DragGameManager::OnBtnRestart() {
    GameDataHandler* data = GameDataHandler::instance.get();
    // Test mode restarts free of charge, since the first condition ends the check. Otherwise the
    // scene reloads only if the price could be taken from the balance.
    if (IsInTestMode || (data && data->CheckAndSubGoldValue(PauseScreenRestartBtnValue))) ReloadScene();
}

void DragGameManager::OnBtnHome() {
    if (engine::Button* b = PauseBtn.get()) b->gameObject().SetActive(false);
    Show(PauseScreen, false);
    // A static flag, so the value set here is still there when the main scene loads.
    GameplayManager::ShouldStartGameplay = false;
    engine::World::Get().LoadScene(BuildIndex(SceneNames::GameArea));
    SendLevelEnd("SendLevel_EndLeave", "drag");
}

} // namespace game
