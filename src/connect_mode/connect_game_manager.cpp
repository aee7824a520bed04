/*
 * Takes a connect-mode scene from its start to the moment it is left. Start binds the buttons and
 * calls StartConnectGame, which reloads the level table, lets SetupConnectGame turn the stored
 * index into a level ID, and then has LoadConnectGame build the board for that ID. The stored
 * index may run past the end of the table, in which case the levels repeat. Restart and home share
 * the m_leaving flag, so once either has asked for a scene load, further presses of both are
 * ignored.
 */
#include "connect_mode/connect_game_manager.hpp"

#include <algorithm>
#include <cstdint>

#include "connect_mode/configs.hpp"
#include "connect_mode/g3_board_generator.hpp"
#include "engine/anim/sequence.hpp"
#include "engine/anim/tweens.hpp"
#include "engine/core/log.hpp"
#include "engine/core/saturating.hpp"
#include "engine/core/world.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "mediation/ad_requests.hpp"
#include "mediation/custom_ads_script.hpp"
#include "puzzle/gameplay_manager.hpp"
#include "puzzle/rewards_scroller_script.hpp"
#include "shell/game_data_handler.hpp"
#include "shell/scene_names.hpp"
#include "shell/vibration_manager.hpp"

namespace game {
using namespace engine;

Ref<ConnectGameManager> ConnectGameManager::instance;

namespace {
void Show(const Ref<GameObject>& o, bool on) {
    if (o) o->SetActive(on);
}
void SetText(const Ref<Text>& t, long long v) {
    if (t) t->text = std::to_string(v);
}
} // namespace

void ConnectGameManager::Awake() {
    // The first manager keeps the place; a second one neither replaces it here nor clears it in
    // OnDestroy.
    if (!instance) instance = this;
}

void ConnectGameManager::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

int ConnectGameManager::Balance() const { return GameDataHandler::GoldNow(); }

void ConnectGameManager::ShowBalance() {
    const int b = Balance();
    for (auto& t : HeaderCashText) SetText(t, b);
}

void ConnectGameManager::Start() {
    auto bind = [](const Ref<Button>& b, std::function<void()> fn) {
        if (b) b->onClick.Subscribe(std::move(fn));
    };
    bind(PauseBtn, [this] { OnPause(); });
    bind(PauseScreenResumeBtn, [this] { OnResume(); });
    bind(PauseScreenHomeBtn, [this] { OnHome(); });
    bind(PauseScreenRestartBtn, [this] { OnRestart(); });
    bind(BtnWinNext, [this] { OnBtnWin(); });
    bind(BtnWinClaimNext, [this] { OnBtnWinClaim(); });
    bind(BtnAds2xNoThanks, [this] { ShouldGiveAds2xReward = false; });
    // This reflects the balance at scene start only; whether a restart can be paid is decided
    // again in OnRestart.
    if (PauseScreenRestartBtn) PauseScreenRestartBtn->interactable = Balance() >= PauseScreenRestartBtnValue;

    StartConnectGame();
    ShowBalance();
    if (auto ads = TorvexMediation::CustomAdsScript::Instance) ads->Reset_RewardedVideoSeen();
}

// ---- starting a level ----

std::string ConnectGameManager::GameCaption(int64_t n) {
    // Pads to two digits: 7 gives "LEVEL : 07" and 12 gives "LEVEL : 12".
    return (n <= 9 ? "LEVEL : 0" : "LEVEL : ") + std::to_string(n);
}
std::string ConnectGameManager::WinCaption(int64_t n) {
    return (n <= 9 ? "LEVEL 0" : "LEVEL ") + std::to_string(n);
}

void ConnectGameManager::SetLevelNumberTexts(int64_t n) {
    ActiveLevelNumber = n;
    if (LevelNumber) LevelNumber->text = GameCaption(n);
    if (WinScreenLevelNumber) WinScreenLevelNumber->text = WinCaption(n);
}

void ConnectGameManager::StartConnectGame() {
    Configs::LoadConfig();
    MissionIds.clear();
    // IDs are collected in file order, and the stored index is a position in this list, so
    // reordering the level file changes which level a returning player gets.
    for (const auto& [key, level] : Configs::TG00301.Entries()) MissionIds.push_back(level.ID);
    if (MissionIds.empty()) {
        // The level file is already reported; the player gets a message and the way home.
        Log::Error("connect: no playable level; showing the way back to the menu");
        Show(NoLevelsMessage, true);
        // With no level there is nothing to pause. A missing button yields an empty Ref, which
        // Show ignores.
        Show(PauseBtn ? Ref<GameObject>(PauseBtn->gameObject()) : Ref<GameObject>(), false);
        return;
    }
    // Must run before LoadConnectGame, which plays the MissionIdInUse chosen here.
    SetupConnectGame();
    Show(ToEnableObject, true);
    LoadConnectGame();
    // The level number is 64-bit and can be one above the largest int, so it is capped before the
    // cast.
    if (auto ads = TorvexMediation::CustomAdsScript::Instance) ads->SendLevel_Start(int(std::min<int64_t>(ActiveLevelNumber, INT32_MAX)), "connect");
    CanShowAds2xPopUp = TorvexMediation::CustomAdsScript::GetRemoteValue("Ads2xPopup").BooleanValue();
}

void ConnectGameManager::SetupConnectGame() {
    Log::Info("Setup Data For Connect Game");
    IsRepeatingIds = false;
    // −1 stands for "nothing stored yet" and is quietly replaced by 0; other negative values are
    // reported first.
    int stored = PlayerPrefs::GetInt(LevelString, -1);
    if (stored == -1) {
        stored = 0;
        PlayerPrefs::SetInt(LevelString, 0);
    } else if (stored < 0) {
        Log::Warning("connect: stored level index " + std::to_string(stored) + " is not a position; starting again at 0");
        stored = 0;
        PlayerPrefs::SetInt(LevelString, 0);
    }
    MissionIdsIndexInUse = stored;
    // Widened before adding, since the largest int plus one would overflow. The caption uses the
    // index before wrapping: with 10 levels, a stored 12 shows level 13 and plays position 2.
    SetLevelNumberTexts(int64_t(stored) + 1);
    const int count = int(MissionIds.size());
    int index = stored;
    if (index >= count) {
        // The count cannot be zero here, because StartConnectGame returns early on an empty list.
        index %= count;
        // After the first pass the first level is not replayed; a table of one level has only it.
        if (index == 0 && count >= 2) {
            index = 1;
            // The skip is stored too, so a reload finds the same level: with 10 levels, a stored
            // 10 wraps to 0, plays position 1 and is saved as 11, which again wraps to 1.
            // Saturating keeps the largest int from turning negative, which would restart the
            // player at 0.
            PlayerPrefs::SetInt(LevelString, AddSaturated(stored, 1));
        }
        IsRepeatingIds = true;
    }
    MissionIdsIndexInUse = index;
    MissionIdInUse = MissionIds[std::size_t(index)];
}

void ConnectGameManager::LoadConnectGame() {
    Log::Info("Loading Connect Game");
    LoadGame(MissionIdInUse);
}

void ConnectGameManager::LoadGame(int id) {
    Log::Info("GameList.LoadGame >> value : " + std::to_string(id));
    if (!content || !GameBoardBase) {
        Log::Error("connect: the scene has no board template; nothing to play");
        return;
    }
    // The board object carries the model, so it has to be created before GetInstance is asked for
    // that model.
    GameBoardBase(*content);
    Log::Info("GameList.LoadGame dictionary Start Game");
    if (auto* model = G3BoardGenerator::GetInstance()) {
        // Comes before the guide test, which reads the size and maps of the level just started.
        model->StartNewGame(id);
        // The first board of a first play is taught step by step; its guide fits that 5 x 5 board.
        if (PlayerPrefs::GetInt(LevelString, 0) == 0 && MissionIdsIndexInUse == 0 && model->Row() == 5 &&
            model->Col() == 5 && !model->Maps().empty())
            model->StartNoviceGuide(0);
    }
    PlayGameIn();
}

void ConnectGameManager::PlayGameIn() {
    if (!content) return;
    Transform& t = content->transform();
    // The board pops in: it starts at 0.3, overshoots to 1.1 in 0.3 seconds and settles at 1.0 in
    // another 0.1.
    t.SetLocalScale({0.3f, 0.3f, 1});
    Sequence s = Tweens::NewSequence();
    s.Append(Tweens::ScaleTo(t, 1.1f, 0.3f));
    s.Append(Tweens::ScaleTo(t, 1.0f, 0.1f));
    s.SetTarget(content.get());
}

// ---- pause, restart, home ----

void ConnectGameManager::OnPause() {
    Show(PauseScreen, true);
    ShowMediationInterstitial();
}

void ConnectGameManager::OnResume() { Show(PauseScreen, false); }

void ConnectGameManager::ReloadScene() {
    m_leaving = true;
    World::Get().LoadScene(BuildIndex(SceneNames::ConnectGameArea));
}

void ConnectGameManager::OnRestart() {
    // Without this, a second press before the scene changes would take the coins twice.
    if (m_leaving) return;
    auto data = GameDataHandler::instance;
    // The coins are taken before the reload; if the gold data is missing or the balance too low,
    // the level simply goes on.
    if (!data || !data->CheckAndSubGoldValue(PauseScreenRestartBtnValue)) return;
    ReloadScene();
}

void ConnectGameManager::OnHome() {
    if (m_leaving) return;
    m_leaving = true;
    if (PauseBtn) PauseBtn->gameObject().SetActive(false);
    Show(PauseScreen, false);
    // This flag is static and outlives the scene, so it is cleared before the next scene is
    // requested.
    GameplayManager::ShouldStartGameplay = false;
    World::Get().LoadScene(BuildIndex(SceneNames::GameArea));
    SendLevelEnd("SendLevel_EndLeave", "connect");
}

} // namespace game
