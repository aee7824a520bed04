#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/animation.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "puzzle/gameplay_ui_refrecnces.hpp"
#include "puzzle/level_point_data_set.hpp"
#include "puzzle/map_level_point_data_set.hpp"
#include "puzzle/rewards_scroller_script.hpp"
#include "rewards/ads2x_offer_popup.hpp"
#include "shell/mission_data.hpp"

namespace game {

/// Runs one main-mode level at a time in the game scene: shows the menu or starts the level,
/// hands the board to the spawner, counts the links still missing, ends the level and wires the
/// in-level controls. Every level change reloads the scene.
class GameplayManager : public engine::Component, public Ads2xOfferPopup {
public:
    static engine::Ref<GameplayManager> instance;
    /// The next time the game scene becomes active it starts a level at once.
    static bool ShouldStartGameplay;
    static constexpr const char* SpecialMissionString = "#_SpecialMissionLastVideoLevel";

    engine::Ref<engine::Camera> MainCamera;
    GameplayUiRefrecnces AllGameplayUiRefrences;
    engine::Ref<engine::GameObject> GameAreaObject, MainMenuAreaObject;
    engine::Ref<engine::GameObject> NoInternetPopup;
    engine::Ref<engine::Outline> TimerBaseOutline;
    /// The challenge mode sharing this scene (set by the scene): asked at start whether the scene
    /// was loaded to play a challenge again, which keeps the menu shut; told when a level starts.
    std::function<bool()> ChallangeRestarted;
    std::function<void()> OnLevelStarting;
    engine::Ref<engine::Text> TimerText;
    engine::Ref<engine::Text> LevelNumberText, WinScreenLevelNumberText;
    engine::Ref<engine::GameObject> SpecialLevelPopup;
    engine::Ref<engine::Button> BtnSpecialLevelYes, BtnSpecialLevelNoThanks;
    std::vector<std::shared_ptr<engine::AudioClip>> CorrectPairedSounds, WrongPairedSounds;
    engine::Ref<engine::AudioSource> myAudioSource;

    MissionDataSetInfo CurrentMissionSet;
    int NumberOfPairsToSpawnThisLevel = 3;
    int PairsLeftToMake = -1;
    int NumberOfArrowToSpawnThisLevel = -1, NumberOfArrowLeft = -1;
    int ActiveLevel = -1;
    bool CanShowSpecialMissionPopUp = false;
    bool GameInProgress = false;
    bool SpecialLevelStarted = false;
    int TotalRewards = 0; ///< coins earned by this level, before any multiplier
    /// Every this many levels is a race against the timer (0: none); decided at each level start.
    int TimedLevelEvery = 10;

    // End of a level: win and lose screens, rewards, progress strip and level map.
    engine::Ref<RewardsScrollerScript> rewardsScrollerScript;
    engine::Ref<engine::GameObject> RateUsSreen;
    engine::Ref<engine::Image> LevelFillImage;
    std::vector<engine::Ref<LevelPointDataSet>> ToShowLevelPoints; ///< the header strip's five points
    bool ToShowLevelStyleInProgresion = true;
    int ToSetLevelNoStart = 1;
    engine::Ref<engine::GameObject> LevelScrollAnimDummyShow;
    engine::Ref<engine::GameObject> MapLeveShowCaseScreen;
    std::vector<engine::Ref<MapLevelPointDataSet>> ToShowMapLevelPoints;
    /// Coins of a win without the multiplier; the remote special-level flag raises them.
    static constexpr int kWinReward = 100, kWinRewardSpecial = 150;
    /// Coins of the gift screen's video.
    static constexpr int kGiftReward = 500;

    void Awake() override;
    void Start() override;
    /// Keeps the skip button's face and the restart button in step with the coin balance.
    void Update() override;

    void StartGamePlay();
    void StartMainMenu();
    void NewPairMade(int AreaTriggerdX = -1);
    void PairRemoved() { PairsLeftToMake += 1; }
    void MatchCallMatch(bool IsMatch, int AreaTriggerdX);
    void MatchCallHideAndShow(bool IsMatch);
    void ArrowOpened(bool Value);
    void GenratePairingSound(bool Value);
    void StartTimer();
    std::string GetCurrentLevelTypeInString() const { return "normal"; }
    void LoadScene();
    void LoadScene_FromModeBtn();
    void StartGamePlay_DragGame();
    void StartGamePlay_ConnectGame();
    void OnNoInternetQuitClick();
    /// Bound by the scene to the exit dialog's stay button: an interstitial under the ad timer.
    void OnExitBtnClickAd_();

    void OnPauseBtn();
    void OnResume();
    void OnHomeBtn();
    void OnRestart();
    void OnBtnGameSkip();
    void OnBtnGameSkip_Process();
    void OnBtnSpecialLevelYes();
    void OnBtnSpecialLevelYes_Process();
    void OnBtnSpecialLevelNoThanks();

    // End of a level.
    void ShowWinScreen();
    void ShowLoseScreen();
    void OnBtnWin();
    void OnBtnWinClaim();
    void OnBtnWinClaim_Proceess();
    void OnBtnRewardsClaim();
    void OnBtnRewardsClaim_Proceess();
    void OnBtnRewardsNoThanks();
    void OnBtnRewardsNext();
    void setuifalse();
    void OnBtnLoseNext();
    void OnBtnLoseSkip();
    void OnBtnLoseSkip_Process();
    void OnBtnAds2xNoThanks() { ShouldGiveAds2xReward = false; }
    void OnPopupShowAds_Process() { Ads2xRewardVideoDone = true; }
    void OnRateUsClicked();
    void OnRateUsCancel();
    /// Fills the level map: a point every five levels, show-case emoji every twenty.
    void SetMapLevelShowCaseingObjects();
    /// Fills the header strip with the five levels of the current block.
    void ShowStyleLevelPointsInProgresion();
    /// Fills the header strip with a window around the current level.
    void ShowStyleLevelPointsInScroll();

private:
    void SetupAllUiButtons();
    /// Sets the counts of the level's style and hands the record to the spawner of that style.
    void StartStyle();
    void CheckIfCanRestart_Coins();
    void CheckBtnInGameSkipShowBase();
    void SetHeader(int level);
    engine::Task TimerProcess();
    engine::Task ShowWinScreen_Process();
    engine::Task ShowLoseScreen_Process();
    engine::Task Ads2xOffer();
    void InterstitialRule(int levelJustPlayed);
    void LeaveWinScreen(float reloadDelaySeconds);
    bool m_buttonsWired = false;
    bool m_winRewardGranted = false;
    int m_facesShownForGold = -1;
};

} // namespace game
