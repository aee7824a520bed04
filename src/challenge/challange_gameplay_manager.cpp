/*
 * Runs a challenge board from layout to verdict. SpwanChallange wires the buttons, shows the four-
 * or five-column holder, sets the link count and fills the rows from shifted chain ids.
 * NewPairMade and PairRemoved then keep that count, and when it reaches zero the rows are checked
 * and the win or lose screen follows. The chosen challenge and the start flag are static, so they
 * outlive a scene reload: OnRestart sets the flag and CheckIfRestarted consumes it in the new
 * scene.
 */
#include "challenge/challange_gameplay_manager.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/world.hpp"
#include "mediation/ad_requests.hpp"
#include "mediation/custom_ads_script.hpp"
#include "puzzle/gameplay_manager.hpp"
#include "shell/game_data_handler.hpp"
#include "shell/mission_data_manager.hpp"

namespace game {
using namespace engine;

// Awake points this at the newest component, so after a reload it refers to the fresh scene's
// manager.
Ref<ChallangeGameplayManager> ChallangeGameplayManager::instance;
bool ChallangeGameplayManager::ShouldStartGameplay = false;
int ChallangeGameplayManager::ActiveLevelNumber = -1;
std::shared_ptr<const EmojiChallangeLevelDataScriptable> ChallangeGameplayManager::ActiveChallange;

namespace {
constexpr int kGameArea = 1;
// A chain of k pictures is joined by k - 1 links between neighbouring columns.
constexpr int kLinksPerChain4 = 3, kLinksPerChain5 = 4;

void Show(const Ref<GameObject>& o, bool on) {
    if (o) o->SetActive(on);
}
void Show(const Ref<Button>& b, bool on) {
    if (b) b->gameObject().SetActive(on);
}
} // namespace

void ChallangeGameplayManager::Awake() { instance = this; }

void ChallangeGameplayManager::Start() {
    SpwaningUiBtns();
    if (auto ads = TorvexMediation::CustomAdsScript::Instance) ads->Reset_RewardedVideoSeen();
}

// Resets the three statics together, so a later load cannot start a finished challenge.
// ChallangeInUse and ActiveLevel keep their values, which lets Rows and the level texts go on
// working while the board is ending.
void ChallangeGameplayManager::ClearActiveChallange() {
    ShouldStartGameplay = false;
    ActiveChallange = nullptr;
    ActiveLevelNumber = -1;
}

// Returns true only when a challenge was handed to SpwanChallange. The flag is cleared before
// anything else, so one request starts at most one board.
bool ChallangeGameplayManager::CheckIfRestarted() {
    if (!ShouldStartGameplay) return false;
    ShouldStartGameplay = false;
    if (!ActiveChallange || !ActiveChallange->Playable()) {
        // Nothing to start after all: the scene shows the menu instead of an empty board.
        Log::Error("no challenge to start after the reload");
        ClearActiveChallange();
        return false;
    }
    SpwanChallange();
    return true;
}

void ChallangeGameplayManager::SetupAllUiButtons() {
    auto& ui = AllChallangeGameplayUiRefrences;
    // SpwanChallange comes through here for each board. Without this guard a second board in the
    // same scene would subscribe the handlers again, and one press of restart would run OnRestart
    // twice.
    if (!m_buttonsWired) {
        m_buttonsWired = true;
        auto bind = [this](const Ref<Button>& b, void (ChallangeGameplayManager::*fn)()) {
            if (b) b->onClick.Subscribe([this, fn] { (this->*fn)(); });
        };
        bind(ui.PauseBtn, &ChallangeGameplayManager::OnPauseBtn);
        bind(ui.PauseScreenResumeBtn, &ChallangeGameplayManager::OnResume);
        bind(ui.PauseScreenHomeBtn, &ChallangeGameplayManager::OnHomeBtn);
        bind(ui.PauseScreenRestartBtn, &ChallangeGameplayManager::OnRestart);
        bind(ui.BtnWinNext, &ChallangeGameplayManager::OnBtnWin);
        bind(ui.BtnWinClaimNext, &ChallangeGameplayManager::OnBtnWinClaim);
        bind(ui.BtnLoseNext, &ChallangeGameplayManager::OnBtnLoseNext);
        bind(ui.BtnLoseSkip, &ChallangeGameplayManager::OnBtnLoseSkip);
        bind(BtnAds2xNoThanks, &ChallangeGameplayManager::OnBtnAds2xNoThanks);
    }
    // Stays outside the guard because the balance may differ from one board to the next.
    CheckIfCanRestart_Coins();
}

// Sets the button once per board start; a balance equal to the price is enough. OnRestart makes
// its own check when pressed, so this state is only a hint to the player.
void ChallangeGameplayManager::CheckIfCanRestart_Coins() {
    auto& ui = AllChallangeGameplayUiRefrences;
    auto data = GameDataHandler::instance;
    if (ui.PauseScreenRestartBtn && data)
        ui.PauseScreenRestartBtn->interactable = data->GetGoldValue() >= ui.PauseScreenRestartBtnValue;
}

void ChallangeGameplayManager::SpwanChallange() {
    // Checked before any screen changes, so a refused challenge leaves the menu as it was.
    if (!ActiveChallange || !ActiveChallange->Playable()) {
        Log::Error("challenge cannot start: " +
                   (ActiveChallange ? ActiveChallange->problem : std::string("none chosen")));
        return;
    }
    SetupAllUiButtons();
    GameInProgress = true;
    Show(MainMenuAreaObject, false);
    Show(ChallangeGameAreaObject, true);
    if (ActiveChallange->Is4Type) {
        Show(ChallangeButton5ConnectHolderBase, false);
        Show(ChallangeButton4ConnectHolderBase, true);
        SpawnEmojiButtonPairs4Connect();
    } else {
        Show(ChallangeButton4ConnectHolderBase, false);
        Show(ChallangeButton5ConnectHolderBase, true);
        SpawnEmojiButtonPairs5Connect();
    }
    // Must precede the start event below, which sends the ActiveLevel set in here.
    SetLevelShowCasingObjects();
    if (auto ads = TorvexMediation::CustomAdsScript::Instance) {
        using TorvexMediation::CustomAdsScript;
        ads->SendLevel_Start(ActiveLevel, "challange");
        CanShowAds2xPopUp = CustomAdsScript::GetRemoteValue(CustomAdsScript::Ads2xPopup).BooleanValue();
    }
}

// Four rows of three links make 12 links to place. The row count and ChallangeInUse have to be set
// before the layout call, which reads both.
void ChallangeGameplayManager::SpawnEmojiButtonPairs4Connect() {
    NumberOfPairsSpwaned = 4;
    PairsLeftToMake = NumberOfPairsSpwaned * kLinksPerChain4;
    ChallangeInUse = ActiveChallange;
    TestPattren_4Connect();
}

// Five rows of four links make 20 links to place; the same order applies as for four columns.
void ChallangeGameplayManager::SpawnEmojiButtonPairs5Connect() {
    NumberOfPairsSpwaned = 5;
    PairsLeftToMake = NumberOfPairsSpwaned * kLinksPerChain5;
    ChallangeInUse = ActiveChallange;
    TestPattren_5Connect();
}

// Prefers ChallangeInUse, since ActiveChallange is cleared as soon as a challenge ends. With
// neither set, the five-column rows are returned.
const std::vector<Ref<EmojiButton5ConnectPairHandler>>& ChallangeGameplayManager::Rows() const {
    const bool four = ChallangeInUse ? ChallangeInUse->Is4Type : (ActiveChallange && ActiveChallange->Is4Type);
    return four ? EmojiButtonPair4ConnectObjects : EmojiButtonPair5ConnectObjects;
}

// Expects NumberOfPairsSpwaned * k entries in `ids`. With k = 4, row 2 column 1 reads ids[9]. Rows
// beyond those the scene provides are skipped.
void ChallangeGameplayManager::LayOut(bool five, const std::vector<int>& ids) {
    // `ids` holds, row by row, the chain id of each of the K columns.
    const auto& rows = five ? EmojiButtonPair5ConnectObjects : EmojiButtonPair4ConnectObjects;
    const int n = NumberOfPairsSpwaned, k = five ? 5 : 4;
    for (int i = 0; i < n && i < int(rows.size()); ++i) {
        EmojiButton5ConnectInfo info[5];
        for (int c = 0; c < k; ++c) {
            const int id = ids[size_t(i * k + c)];
            const auto& column = ChallangeInUse->Column(c);
            // An id past the end of its column gives a null sprite instead of reading out of
            // bounds.
            info[c] = {id, size_t(id) < column.size() ? column[size_t(id)].sprite() : nullptr};
        }
        // The call takes five infos for either board; with four columns the last one keeps its
        // default value.
        if (rows[size_t(i)]) rows[size_t(i)]->SetActive(true, info[0], info[1], info[2], info[3], info[4]);
    }
}

namespace {
// The chain ids of n rows of k columns, row by row, each column turned by its own random shift.
std::vector<int> ShiftedColumns(int n, int k) {
    std::vector<int> shifts;
    for (int c = 0; c < k; ++c) shifts.push_back(Random::Range(0, n));
    Log::Info("Pattren Maker : Orignal Game Test Pattren 5 Connect");
    std::vector<int> ids;
    for (int i = 0; i < n; ++i)
        for (int c = 0; c < k; ++c) ids.push_back((i + shifts[size_t(c)]) % n);
    return ids;
}
} // namespace

void ChallangeGameplayManager::TestPattren_4Connect() { LayOut(false, ShiftedColumns(NumberOfPairsSpwaned, 4)); }

void ChallangeGameplayManager::TestPattren_5Connect() { LayOut(true, ShiftedColumns(NumberOfPairsSpwaned, 5)); }

namespace {
// Row a of a fixed five-column layout: chain ids by column, each taken mod n.
std::vector<int> FixedLayout(int n, int (*column)(int a, int c, int n)) {
    std::vector<int> ids;
    for (int a = 0; a < n; ++a)
        for (int c = 0; c < 5; ++c) ids.push_back(((column(a, c, n) % n) + n) % n);
    return ids;
}
} // namespace

// With five rows, row 0 gets ids 3, 2, 1, 2, 1 and row 4 wraps round to 2, 1, 0, 1, 0.
void ChallangeGameplayManager::PattrenMaker_OrgStyle_5Connect() {
    Log::Info("Pattren Maker : Orignal Game Pattren 5 Connect");
    LayOut(true, FixedLayout(NumberOfPairsSpwaned, [](int a, int c, int) {
               static const int add[5] = {3, 2, 1, 2, 1};
               return a + add[c];
           }));
}

void ChallangeGameplayManager::PattrenMaker_ReverseOrgStyle_5Connect() {
    Log::Info("Pattren Maker : Reverse Orignal Game Pattren 5 Connect");
    LayOut(true, FixedLayout(NumberOfPairsSpwaned, [](int a, int c, int) {
               static const int add[5] = {1, 2, 3, 2, 1};
               return a + add[c];
           }));
}

// The outer columns keep row order, the middle one runs backwards and the two between are shifted
// by 2. With n = 5, row 1 gets 1, 3, 3, 3, 1.
void ChallangeGameplayManager::PattrenMaker_StarStyle_5Connect() {
    Log::Info("Pattren Maker : Star Pattren 5 Connect");
    LayOut(true, FixedLayout(NumberOfPairsSpwaned, [](int a, int c, int n) {
               switch (c) {
               case 1:
               case 3:
                   return a + 2;
               case 2:
                   return n - 1 - a;
               default:
                   return a;
               }
           }));
}

// Copies the number out of the static and pads single digits: 7 shows as 07, 12 stays 12.
void ChallangeGameplayManager::SetLevelShowCasingObjects() {
    ActiveLevel = ActiveLevelNumber;
    const std::string num = std::to_string(ActiveLevel);
    if (LevelNumberText) LevelNumberText->text = (ActiveLevel <= 9 ? "LEVEL : 0" : "LEVEL : ") + num;
    if (WinScreenLevelNumberText) WinScreenLevelNumberText->text = (ActiveLevel <= 9 ? "LEVEL 0" : "LEVEL ") + num;
    if (auto catalogue = MissionDataManager::instance; catalogue && MainCamera)
        MainCamera->backgroundColor = catalogue->SetAndGetCurrentBackgroundColor();
}

// Counts links whether right or wrong; correctness is judged only once the last one is placed. On
// a four-column board that is the twelfth link, which takes the count from 1 to 0. After the end
// GameInProgress is false, so no second verdict follows.
void ChallangeGameplayManager::NewPairMade() {
    Log::Info(" Challange NewPairMade");
    PairsLeftToMake -= 1;
    if (PairsLeftToMake > 0 || !GameInProgress) return;
    if (CheckAllPairs())
        ShowWinScreen();
    else
        ShowLoseScreen();
}

// Undoes one NewPairMade, so the board cannot be judged until the link is replaced.
void ChallangeGameplayManager::PairRemoved() {
    Log::Info(" Challange PairRemoved");
    PairsLeftToMake += 1;
}

// A null row is skipped and does not fail the board.
bool ChallangeGameplayManager::CheckAllPairs() {
    bool all = true;
    const auto& rows = Rows();
    for (int i = 0; i < NumberOfPairsSpwaned && i < int(rows.size()); ++i)
        if (rows[size_t(i)] && !rows[size_t(i)]->CheckPairs()) all = false; // every row is checked and marked
    return all;
}

void ChallangeGameplayManager::OnPauseBtn() {
    Show(AllChallangeGameplayUiRefrences.PauseScreen, true);
    if (AdFacadeExists()) ShowMediationInterstitial();
}

void ChallangeGameplayManager::OnResume() { Show(AllChallangeGameplayUiRefrences.PauseScreen, false); }

void ChallangeGameplayManager::OnHomeBtn() {
    Show(AllChallangeGameplayUiRefrences.PauseBtn, false);
    Show(AllChallangeGameplayUiRefrences.PauseScreen, false);
    // Both modes' start flags are dropped before the load, so the new scene does not resume this
    // challenge.
    ClearActiveChallange();
    GameplayManager::ShouldStartGameplay = false;
    LoadScene();
    SendLevelEnd("SendLevel_EndLeave", "challange");
}

// If the price cannot be taken, nothing changes and the pause screen stays open. Otherwise
// ActiveChallange and ActiveLevelNumber are kept on purpose, because CheckIfRestarted needs them
// after the load.
void ChallangeGameplayManager::OnRestart() {
    auto data = GameDataHandler::instance;
    if (!data || !data->CheckAndSubGoldValue(AllChallangeGameplayUiRefrences.PauseScreenRestartBtnValue)) return;
    Show(AllChallangeGameplayUiRefrences.PauseScreen, false);
    // The challenge stays chosen, so the reloaded scene lays it out afresh without a new fee.
    ShouldStartGameplay = true;
    GameplayManager::ShouldStartGameplay = false;
    LoadScene();
}

void ChallangeGameplayManager::LoadScene() { World::Get().LoadScene(kGameArea); }

} // namespace game
