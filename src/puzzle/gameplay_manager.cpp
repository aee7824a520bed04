/*
 * Drives one level of the main mode from scene start to its last link, and answers the in-level
 * buttons. Start opens the menu or goes to StartGamePlay, which fetches the mission record, fills
 * the header, lets StartStyle spawn the board and set the counters, and then marks the level as
 * running. The match callbacks lower those counters until the win or lose sequence begins. The
 * record in CurrentMissionSet steers both spawning and judging, so it must be fetched before the
 * board is built. ShouldStartGameplay is static and carries the choice between menu and level
 * across scene loads.
 */
#include "puzzle/gameplay_manager.hpp"

#include <cmath>

#include "engine/anim/animation.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/world.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "mediation/ad_requests.hpp"
#include "mediation/custom_ads_script.hpp"
#include "mediation/start_up_timeline.hpp"
#include "puzzle/emoji_button_spawner_manager.hpp"
#include "puzzle/perks_manager.hpp"
#include "puzzle/touch_input_manager.hpp"
#include "shell/game_data_handler.hpp"
#include "shell/mission_data_manager.hpp"
#include "shell/vibration_manager.hpp"

namespace game {
using namespace engine;

Ref<GameplayManager> GameplayManager::instance;
bool GameplayManager::ShouldStartGameplay = false;

namespace {
constexpr int kGameArea = 1, kDragGameArea = 2, kConnectGameArea = 3;

void Show(const Ref<GameObject>& o, bool on) {
    if (o) o->SetActive(on);
}
void Show(const Ref<Button>& b, bool on) {
    if (b) b->gameObject().SetActive(on);
}

// Converts a hue from 0 to 1 into a fully saturated colour: six sectors, with one channel rising
// or falling by the fraction f inside each. A hue of 99/360 gives h = 1.65, so sector 1 with f =
// 0.65 and the colour (0.35, 1, 0). A hue of exactly 1 gives h = 6, which the modulo folds back to
// sector 0, red.
Color HueColour(float hue) {
    float h = hue * 6.0f;
    int i = int(std::floor(h)) % 6;
    float f = h - std::floor(h);
    switch (i) {
    case 0: return {1, f, 0, 1};
    case 1: return {1 - f, 1, 0, 1};
    case 2: return {0, 1, f, 1};
    case 3: return {0, 1 - f, 1, 1};
    case 4: return {f, 0, 1, 1};
    default: return {1, 0, 1 - f, 1};
    }
}
} // namespace

void GameplayManager::Awake() {
    if (!instance) instance = this;
}

void GameplayManager::Start() {
    // The flag is tested first, so the challenge callback is not asked when a level is due. With
    // no level due, the menu opens unless a callback is set and returns true.
    if (ShouldStartGameplay) StartGamePlay();
    else if (!ChallangeRestarted || !ChallangeRestarted())
        StartMainMenu();
    if (auto ads = TorvexMediation::CustomAdsScript::Instance) ads->Reset_RewardedVideoSeen();
}

void GameplayManager::StartMainMenu() {
    Show(MainMenuAreaObject, true);
    Show(GameAreaObject, false);
    TorvexMediation::StartUpTimeline::MarkOnce("main menu interactive");
    // From here on a reload goes straight into a level, unless OnHomeBtn or a mode-unlock popup
    // clears the flag again.
    ShouldStartGameplay = true;
}

void GameplayManager::SetupAllUiButtons() {
    auto& ui = AllGameplayUiRefrences;
    // Handlers are subscribed once per instance: a second StartGamePlay would otherwise add a
    // second set, and one press on restart would try to take the price twice. The refreshes after
    // this block still run on each call.
    if (!m_buttonsWired) {
        m_buttonsWired = true;
        auto bind = [this](const Ref<Button>& b, void (GameplayManager::*fn)()) {
            if (b) b->onClick.Subscribe([this, fn] { (this->*fn)(); });
        };
        bind(ui.PauseBtn, &GameplayManager::OnPauseBtn);
        bind(ui.PauseScreenResumeBtn, &GameplayManager::OnResume);
        bind(ui.PauseScreenHomeBtn, &GameplayManager::OnHomeBtn);
        bind(ui.PauseScreenRestartBtn, &GameplayManager::OnRestart);
        bind(ui.BtnWinNext, &GameplayManager::OnBtnWin);
        bind(ui.BtnWinClaimNext, &GameplayManager::OnBtnWinClaim);
        bind(ui.BtnRewardsClaim, &GameplayManager::OnBtnRewardsClaim);
        bind(ui.BtnRewardsNoThanks, &GameplayManager::OnBtnRewardsNoThanks);
        bind(ui.BtnRewardsNext, &GameplayManager::OnBtnRewardsNext);
        bind(ui.BtnLoseNext, &GameplayManager::OnBtnLoseNext);
        bind(ui.BtnLoseSkip, &GameplayManager::OnBtnLoseSkip);
        bind(BtnSpecialLevelYes, &GameplayManager::OnBtnSpecialLevelYes);
        bind(BtnSpecialLevelNoThanks, &GameplayManager::OnBtnSpecialLevelNoThanks);
        bind(ui.BtnInGameSkip, &GameplayManager::OnBtnGameSkip);
        bind(BtnAds2xNoThanks, &GameplayManager::OnBtnAds2xNoThanks);
    }
    CheckIfCanRestart_Coins();
    auto data = GameDataHandler::instance;
    // Skipping is offered from level 4 on; on levels 1 to 3 the button stays as the scene left it.
    if (data && data->GetCurrentLevel() > 3) Show(ui.BtnInGameSkip, true);
    CheckBtnInGameSkipShowBase();
}

void GameplayManager::Update() {
    // Hints bought with coins, videos and rewards change the balance during a level; a face
    // decided at level start would offer a skip the balance no longer covers.
    auto data = GameDataHandler::instance;
    // CheckBtnInGameSkipShowBase stores the balance it was drawn for, so the work below runs once
    // per change and not on each frame.
    if (!data || data->CurrentGold == m_facesShownForGold) return;
    CheckIfCanRestart_Coins();
    CheckBtnInGameSkipShowBase();
}

void GameplayManager::CheckIfCanRestart_Coins() {
    auto& ui = AllGameplayUiRefrences;
    auto data = GameDataHandler::instance;
    if (ui.PauseScreenRestartBtn && data) ui.PauseScreenRestartBtn->interactable = data->GetGoldValue() >= ui.PauseScreenRestartBtnValue;
}

// The coin face and the video face exclude each other, and the flag kept here is what
// OnBtnGameSkip later acts on, so face and action change together. A balance equal to the price
// counts as enough. Without player data the video face shows and -1 is stored as the balance.
void GameplayManager::CheckBtnInGameSkipShowBase() {
    auto& ui = AllGameplayUiRefrences;
    auto data = GameDataHandler::instance;
    ui.BtnInGameSkip_IsCoinable = data && data->GetGoldValue() >= ui.BtnInGameSkip_Value;
    m_facesShownForGold = data ? data->CurrentGold : -1;
    Show(ui.BtnInGameSkip_CoinBase, ui.BtnInGameSkip_IsCoinable);
    Show(ui.BtnInGameSkip_AdsBase, !ui.BtnInGameSkip_IsCoinable);
}

void GameplayManager::SetHeader(int n) {
    // The strip functions called below read ActiveLevel instead of taking a parameter, so it must
    // be set before they run.
    ActiveLevel = n;
    std::string num = std::to_string(n);
    // Numbers up to 9 get a leading zero: 7 becomes "LEVEL : 07" and 12 becomes "LEVEL : 12".
    if (LevelNumberText) LevelNumberText->text = (n <= 9 ? "LEVEL : 0" : "LEVEL : ") + num;
    if (WinScreenLevelNumberText) WinScreenLevelNumberText->text = (n <= 9 ? "LEVEL 0" : "LEVEL ") + num;
    if (auto catalogue = MissionDataManager::instance; catalogue && MainCamera)
        MainCamera->backgroundColor = catalogue->SetAndGetCurrentBackgroundColor();
    if (ToShowLevelStyleInProgresion) ShowStyleLevelPointsInProgresion();
    else ShowStyleLevelPointsInScroll();
}

void GameplayManager::StartGamePlay() {
    TorvexMediation::StartUpTimeline::MarkOnce("level interactive");
    SetupAllUiButtons();
    if (OnLevelStarting) OnLevelStarting();
    Show(MainMenuAreaObject, false);
    Show(GameAreaObject, true);
    auto catalogue = MissionDataManager::instance;
    auto data = GameDataHandler::instance;
    if (!catalogue || !data) {
        Log::Error("level cannot start: the player data or the level catalogue is missing");
        return;
    }
    // Has to come before the record is read from the catalogue below, since that record is the one
    // StartStyle, the perks and the match callbacks use for the whole level.
    catalogue->SetCurrentLevel();
    SetHeader(data->GetCurrentLevel());
    CurrentMissionSet = catalogue->CurrentMissionSet;

    StartStyle();
    if (auto perks = PerksManager::instance) perks->PerksSetup(CurrentMissionSet);
    if (auto ads = TorvexMediation::CustomAdsScript::Instance) ads->SendLevel_Start(data->GetCurrentLevel(), "normal");
    GameInProgress = true;
    if (TorvexMediation::CustomAdsScript::Instance) {
        using TorvexMediation::CustomAdsScript;
        // Both flags are read before StartTimer, because TimerProcess looks at the first one when
        // it starts. The win sequence uses them again, for the size of the reward and for the
        // double-reward offer. Without the ads script they keep their default of false.
        CanShowSpecialMissionPopUp = CustomAdsScript::GetRemoteValue(CustomAdsScript::SLevelPopup).BooleanValue();
        CanShowAds2xPopUp = CustomAdsScript::GetRemoteValue(CustomAdsScript::Ads2xPopup).BooleanValue();
    }
    // OnBtnSpecialLevelYes_Process stores the level number in this preference, so a level already
    // unlocked by video does not ask again when it is reloaded: at level 12 with 12 stored, 12 <
    // 12 is false.
    if (CanShowSpecialMissionPopUp && PlayerPrefs::GetInt(SpecialMissionString, 0) < data->GetCurrentLevel() &&
        CurrentMissionSet.myMissionType != MissionType::Normal &&
        CurrentMissionSet.myMissionType != MissionType::Special3ConnectEmoji)
        Show(SpecialLevelPopup, true);
    // Decided here, where every level starts, so a level is timed the same whether it was reached
    // by a reload or by the menu's PLAY.
    if (TimedLevelEvery > 0 && data->GetCurrentLevel() % TimedLevelEvery == 0) StartTimer();
}

void GameplayManager::StartStyle() {
    auto spawner = EmojiButtonSpawnerManager::instance;
    const auto& m = CurrentMissionSet;
    // For styles with a set size: units is what the spawner is asked to build, links is how many
    // matches end the level. The two differ only for the three-emoji chains.
    auto fixed = [this](int units, int links) {
        NumberOfPairsToSpawnThisLevel = units;
        PairsLeftToMake = links;
    };
    switch (m.myMissionType) {
    case MissionType::Normal:
        // At most five pairs are requested: a record with 8 sets asks for 5, one with 3 asks for
        // 3. The spawner's own count replaces this figure after the spawn, so it must be read
        // after that call.
        NumberOfPairsToSpawnThisLevel = std::min(5, int(m.EmojiSetsToUse.size()));
        PairsLeftToMake = NumberOfPairsToSpawnThisLevel;
        if (spawner) {
            spawner->SpawnEmojiButtonPairs(NumberOfPairsToSpawnThisLevel, m);
            // The board may hold fewer rows than the record has pairs.
            PairsLeftToMake = NumberOfPairsToSpawnThisLevel = spawner->NumberOfPairsSpwaned;
        }
        if (auto perks = PerksManager::instance) perks->ShowTutorialHint(0.2f);
        break;
    case MissionType::SpecialMatchEmojisInBox:
        fixed(3, 3);
        if (spawner) spawner->SpawnEmojiBoxMatch(3, m);
        break;
    case MissionType::SpecialMatchEmojisInRow:
        fixed(6, 6);
        if (spawner) spawner->SpawnEmojiRowMatch(6, m);
        break;
    case MissionType::SpecialMatchEmojisInDark:
        fixed(3, 3);
        if (spawner) spawner->SpawnEmojiDarkMatch(3, m);
        break;
    case MissionType::SpecialHideAndShowEmoji:
        fixed(3, 3);
        if (spawner) spawner->SpawnEmojiHidAndShow(3, m);
        break;
    case MissionType::Special3ConnectEmoji:
        fixed(3, 6); // two links per chain
        if (spawner) spawner->SpawnEmojiButtonPairs3Connect(3, m);
        break;
    case MissionType::SpecialArrowEmojiOpen: {
        // The board is square and its side is the number of columns, so 4 columns make 16 arrows.
        // This style is counted in NumberOfArrowLeft, not in PairsLeftToMake.
        const int k = int(m.EmojiArrowOpenSetToUse.ColumnData.size());
        NumberOfArrowToSpawnThisLevel = NumberOfArrowLeft = k * k;
        if (spawner) spawner->SpwanArrowEmojiOpenBoxes(m);
        break;
    }
    }
}

// Counts one finished link and decides by style what follows. Normal and three-emoji boards can
// hold wrong links, so they are judged as a whole once the count reaches zero. In the box, row,
// dark and hide-and-show styles the board is refilled or cleared after each match, and zero means
// a win. PairRemoved gives a link back, which lets the count rise again before the board is
// judged.
void GameplayManager::NewPairMade(int AreaTriggerdX) {
    PairsLeftToMake -= 1;
    auto spawner = EmojiButtonSpawnerManager::instance;
    switch (CurrentMissionSet.myMissionType) {
    case MissionType::Normal:
    case MissionType::Special3ConnectEmoji: {
        if (PairsLeftToMake >= 1) return;
        // A missing spawner counts as a wrong board, so the level then ends in a loss.
        const bool right = spawner && (CurrentMissionSet.myMissionType == MissionType::Normal ? spawner->CheckAllPairs()
                                                                                              : spawner->CheckAllPairs_3Connect());
        if (right) ShowWinScreen();
        else ShowLoseScreen();
        return;
    }
    // Arrow levels are won in ArrowOpened, so this branch only logs.
    case MissionType::SpecialArrowEmojiOpen:
        Log::Info("  ??? << SpecialArrowEmojiOpen Win Condition Not come Here >> ???  ");
        return;
    case MissionType::SpecialMatchEmojisInBox:
        if (spawner) spawner->SpawnNextLayerBoxMatch();
        break;
    case MissionType::SpecialMatchEmojisInRow:
        if (spawner) spawner->SpawnNextUseToRowMatch(AreaTriggerdX);
        break;
    case MissionType::SpecialMatchEmojisInDark:
        if (spawner) spawner->RemoveInHandDarkMatch(AreaTriggerdX);
        break;
    case MissionType::SpecialHideAndShowEmoji:
        if (spawner) spawner->RemoveInHandHideAndShow();
        break;
    }
    // Both end sequences clear GameInProgress as they begin, so a late match cannot start a second
    // one from here.
    if (PairsLeftToMake <= 0 && GameInProgress) ShowWinScreen();
}

void GameplayManager::MatchCallMatch(bool IsMatch, int AreaTriggerdX) {
    if (IsMatch) NewPairMade(AreaTriggerdX);
    GenratePairingSound(IsMatch);
}

// Unlike MatchCallMatch, a mismatch also resets the cards in hand, and no area is passed on, so
// NewPairMade gets its default of -1.
void GameplayManager::MatchCallHideAndShow(bool IsMatch) {
    if (IsMatch) NewPairMade();
    else if (auto spawner = EmojiButtonSpawnerManager::instance) spawner->ResetInHandCardsHideAndShow();
    Log::Info(std::string("is Match Value :") + (IsMatch ? "True" : "False"));
    GenratePairingSound(IsMatch);
}

// A wrong arrow gets its sound and vibration too, but only a correct one lowers the count. On a
// board of 9, the ninth correct arrow brings it to 0 and starts the win sequence, provided the
// level is still running.
void GameplayManager::ArrowOpened(bool Value) {
    GenratePairingSound(Value);
    if (!Value) return;
    NumberOfArrowLeft -= 1;
    if (NumberOfArrowLeft <= 0 && GameInProgress) ShowWinScreen();
}

void GameplayManager::GenratePairingSound(bool Value) {
    // An empty list or an unset clip silences the sound only; the vibration below does not depend
    // on it.
    auto& clips = Value ? CorrectPairedSounds : WrongPairedSounds;
    if (myAudioSource && !clips.empty())
        if (auto& c = clips[size_t(Random::Range(0, int(clips.size())))]) myAudioSource->PlayOneShot(c);
    if (auto v = VibrationManager::instance) {
        if (Value) v->VibrateOnCorrectConnect();
        else v->VibrateOnWrongConnect();
    }
}

void GameplayManager::StartTimer() {
    if (TimerText) TimerText->gameObject().SetActive(true);
    if (TimerBaseOutline) TimerBaseOutline->gameObject().SetActive(true);
    StartCoroutine(TimerProcess(), {TimerText, TimerBaseOutline});
}

// Counts from 100 down to 0 at 1.1 seconds a step. All 101 values are shown, 0 included, so an
// unfinished level is lost after about 111 seconds of counting.
Task GameplayManager::TimerProcess() {
    int value = 100;
    // Bound to both, so it ends the moment either goes with its screen.
    Color colour = TimerBaseOutline->effectColor;
    TimerText->text = "100";
    // The text stays at 100 until OnBtnSpecialLevelYes_Process sets SpecialLevelStarted, so the
    // time spent on the popup and its video is not counted.
    if (CanShowSpecialMissionPopUp) co_await WaitUntil{[this] { return SpecialLevelStarted; }};
    for (;;) {
        TimerText->text = std::to_string(value);
        TimerBaseOutline->effectColor = colour;
        if (auto* tick = TimerBaseOutline->gameObject().GetComponent<Animation>(); tick && tick->clipCount() > 0)
            tick->Play();
        co_await WaitForSeconds{1.1f};
        // Tested after the wait, so a level that ended meanwhile is noticed before the next step.
        // GameInProgress is then asked again because it separates the two ways out: a finished
        // level ends the loop quietly, a running one has used up its time and is lost.
        if (!GameInProgress || value < 1) {
            Log::Info("Timer Loop Broken");
            if (GameInProgress) ShowLoseScreen();
            co_return;
        }
        value -= 1;
        // The outline moves from yellow-green through yellow to red as time runs out: at 60 the
        // hue is 60/360, a sixth of the circle, where HueColour gives (1, 1, 0), and at 0 it gives
        // (1, 0, 0).
        colour = HueColour(float(value) / 360.0f);
    }
}

void GameplayManager::LoadScene() { World::Get().LoadScene(kGameArea); }

void GameplayManager::LoadScene_FromModeBtn() {
    // Set before the load, because the new scene's Start reads it to skip the menu.
    ShouldStartGameplay = true;
    LoadScene();
}

void GameplayManager::StartGamePlay_DragGame() { World::Get().LoadScene(kDragGameArea); }
void GameplayManager::StartGamePlay_ConnectGame() { World::Get().LoadScene(kConnectGameArea); }

void GameplayManager::OnNoInternetQuitClick() {
    if (auto data = GameDataHandler::instance) data->ExitGame();
}

void GameplayManager::OnPauseBtn() {
    Show(AllGameplayUiRefrences.PauseScreen, true);
    ShowMediationInterstitial();
}

void GameplayManager::OnExitBtnClickAd_() { ShowMediationInterstitial(); }
void GameplayManager::OnResume() { Show(AllGameplayUiRefrences.PauseScreen, false); }

void GameplayManager::OnHomeBtn() {
    Show(AllGameplayUiRefrences.PauseBtn, false);
    Show(AllGameplayUiRefrences.PauseScreen, false);
    // Cleared before the reload so that the new scene's Start does not go straight into a level.
    ShouldStartGameplay = false;
    LoadScene();
    if (AdFacadeExists()) SendLevelEnd("SendLevel_EndLeave", "normal");
}

void GameplayManager::OnRestart() {
    auto data = GameDataHandler::instance;
    // The price is checked and taken in one call. If that is refused nothing else happens, and the
    // pause screen stays open.
    if (!data || !data->CheckAndSubGoldValue(AllGameplayUiRefrences.PauseScreenRestartBtnValue)) return;
    Show(AllGameplayUiRefrences.PauseScreen, false);
    ShouldStartGameplay = true;
    LoadScene();
}

void GameplayManager::OnBtnGameSkip() {
    auto& ui = AllGameplayUiRefrences;
    // The branch follows the face last shown, not a fresh look at the balance, so the player pays
    // in the way the button offered. The balance is checked again when the coins are taken.
    if (ui.BtnInGameSkip_IsCoinable) {
        auto data = GameDataHandler::instance;
        if (!data || !data->CheckAndSubGoldValue(ui.BtnInGameSkip_Value)) {
            // The balance fell below the price since the face was chosen: show the face it now has.
            CheckBtnInGameSkipShowBase();
            return;
        }
        OnBtnGameSkip_Process();
    } else {
        ShowRewardedVideo(TorvexMediation::VideoType::GameSkipReward, "Game Skip Reward");
    }
}

void GameplayManager::OnBtnGameSkip_Process() {
    // The level number moves on before the reload, because StartGamePlay in the new scene reads it
    // to choose the level.
    if (auto data = GameDataHandler::instance) data->GotoNextLevel();
    Show(AllGameplayUiRefrences.LoseScreen, false);
    LoadScene();
}

void GameplayManager::OnBtnSpecialLevelYes() { ShowRewardedVideo(TorvexMediation::VideoType::SpecialLevelReward, "Special Level Reward"); }

void GameplayManager::OnBtnSpecialLevelYes_Process() {
    if (auto data = GameDataHandler::instance) PlayerPrefs::SetInt(SpecialMissionString, data->GetCurrentLevel());
    Show(SpecialLevelPopup, false);
    SpecialLevelStarted = true;
}

void GameplayManager::OnBtnSpecialLevelNoThanks() {
    // Declining passes over the special level: the number advances without the win sequence, so no
    // win reward is set or paid here.
    if (auto data = GameDataHandler::instance) data->GotoNextLevel();
    LoadScene();
}

} // namespace game
