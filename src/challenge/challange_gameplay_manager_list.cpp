#include <string>
#include <vector>

#include "challenge/challange_data_info.hpp"
#include "challenge/challange_gameplay_manager.hpp"
#include "challenge/challange_mission_data_manager.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "mediation/ad_requests.hpp"
#include "puzzle/gameplay_manager.hpp"
#include "shell/game_data_handler.hpp"
#include "shell/header_manager.hpp"

// The challenge lists: one button per challenge, its unlock by progress or by video, and the
// entry fee that hands the challenge to the board.
namespace game {
using namespace engine;

namespace {
constexpr int kUnlockLevelStep = 10;

int CurrentLevel() {
    auto data = GameDataHandler::instance;
    return data ? data->GetCurrentLevel() : 1;
}

void ForEachButton(GameObject* list, const std::function<void(ChallangeDataInfo&)>& fn) {
    if (!list) return;
    for (Transform* child : list->transform().children())
        if (auto* info = child->gameObject().GetComponent<ChallangeDataInfo>()) fn(*info);
}

// Every challenge's unlock value, each key read once; the keys a first launch lacks are written
// as one commit (0): one committed and synced write a button made start-up take seconds with a
// thousand challenges and minutes with ten thousand.
std::vector<int> ReadUnlockValues(int count) {
    std::vector<int> values(size_t(count), 0);
    std::vector<PrefChange> missing;
    for (int i = 0; i < count; ++i) {
        std::string key = ChallangeGameplayManager::UnlockKey(i);
        values[size_t(i)] = PlayerPrefs::GetInt(key, -1);
        if (values[size_t(i)] == -1) {
            values[size_t(i)] = 0;
            missing.push_back({std::move(key), 0});
        }
    }
    if (!missing.empty()) PlayerPrefs::Apply(missing);
    return values;
}
} // namespace

void ChallangeGameplayManager::SpwaningUiBtns() { SpwaningUiBtnsIn(ChallangeBtnSpwanParent.get(), false); }

void ChallangeGameplayManager::SpwaningUiBtnsInGame() { SpwaningUiBtnsIn(ChallangeBtnInGameSpwanParent.get(), true); }

void ChallangeGameplayManager::SpwaningUiBtnsIn(GameObject* list, bool inGame) {
    auto catalogue = ChallangeMissionDataManager::instance;
    ToSpwanBtns = catalogue ? catalogue->GetTotalNumberOfChallanges() : 0;
    if (ToSpwanBtns <= 0) return;
    const std::vector<int> stored = ReadUnlockValues(ToSpwanBtns);
    const int level = CurrentLevel();
    for (int i = 0; i < ToSpwanBtns; ++i) MakeChallangeUiBtn(list, i, level, inGame, stored[size_t(i)]);
}

void ChallangeGameplayManager::SpawnChallangeUiBtn(GameObject* ParentToUse, int i, int currentLevel, bool IsGameBtn) {
    const std::string key = UnlockKey(i);
    int stored = PlayerPrefs::GetInt(key, -1);
    if (stored == -1) {
        PlayerPrefs::SetInt(key, 0);
        stored = 0;
    }
    MakeChallangeUiBtn(ParentToUse, i, currentLevel, IsGameBtn, stored);
}

void ChallangeGameplayManager::MakeChallangeUiBtn(GameObject* ParentToUse, int i, int currentLevel, bool IsGameBtn,
                                                  int stored) {
    if (!ParentToUse || !ChallangeBtnTemplate) return;
    ChallangeDataInfo& info = ChallangeBtnTemplate(*ParentToUse);
    GameObject& button = info.gameObject();
    button.name = "BtnChallange_" + std::to_string(i);
    button.transform().SetSiblingIndex(i);

    auto catalogue = ChallangeMissionDataManager::instance;
    auto challange = catalogue ? catalogue->GetChallangeDataByIndex(i) : nullptr;
    info.IsBroken = !challange || !challange->Playable();
    info.SetupChallangeBtn(i, kUnlockLevelStep * (i + 1), currentLevel, stored != 0,
                           StartingCoinValue + i * IncCoinValueBy, IsGameBtn);
    // The template hands the button over hidden, so it is first shown with its id and fee set.
    button.SetActive(true);
}

void ChallangeGameplayManager::OnChallangeBtn_Unlock(ChallangeDataInfo* ChallangeBtnx) {
    // Remembered because OnChallangeBtn_Unlock_Process takes no argument and finds the button to
    // unlock here.
    RewardsBtnClicked = ChallangeBtnx;
    ShowRewardedVideo(TorvexMediation::VideoType::ChallangeReward, "Challange Reward");
}

void ChallangeGameplayManager::OnChallangeBtn_Unlock_Process() {
    ChallangeDataInfo* button = RewardsBtnClicked.get();
    if (!button) return;
    const int id = button->myBtnId;
    // Saved before the buttons change, so lists built later read the unlock as well; id 2 is
    // stored under "#ChallangeString3".
    PlayerPrefs::SetInt(UnlockKey(id), 1);
    // The other list holds its own copy of the button; both show the unlock at once.
    auto unlock = [id](ChallangeDataInfo& b) {
        if (b.myBtnId == id) b.Unlock();
    };
    ForEachButton(ChallangeBtnSpwanParent.get(), unlock);
    ForEachButton(ChallangeBtnInGameSpwanParent.get(), unlock);
    // Covers a pressed button that neither list walk reached, for example when its list reference
    // is null.
    if (!button->IsUnlocked) button->Unlock();
}

void ChallangeGameplayManager::OnChallangeBtn_Play(ChallangeDataInfo* ChallangeBtnx) {
    if (!ChallangeBtnx) return;
    auto catalogue = ChallangeMissionDataManager::instance;
    auto challange = catalogue ? catalogue->GetChallangeDataByIndex(ChallangeBtnx->myBtnId) : nullptr;
    // A challenge whose content is broken is never charged for: it could not be played.
    if (!challange || !challange->Playable()) {
        Log::Warning("challenge " + std::to_string(ChallangeBtnx->myBtnId + 1) + " cannot be played: " +
                     (challange ? challange->problem : std::string("it is not in the catalogue")));
        return;
    }
    auto data = GameDataHandler::instance;
    // The fee is the last condition, so a refused start costs nothing, and a failed charge leaves
    // the active challenge untouched.
    if (!data || !data->CheckAndSubGoldValue(ChallangeBtnx->playNowCoinValue)) return;
    if (auto header = HeaderManager::instance) header->SetCashTextValues(false, 0);
    SelectedBtnClicked = ChallangeBtnx;
    Log::Info("Start Challange Game On Index : " + std::to_string(ChallangeBtnx->myBtnId));
    // Set before either branch, since the in-game path reloads the scene and static fields outlive
    // this component.
    ActiveChallange = challange;
    ActiveLevelNumber = ChallangeBtnx->myBtnId + 1;
    if (ChallangeBtnx->InGameBtn)
        OnChallangeBtn_Play_InGame();
    else
        SpwanChallange();
}

// Leaves a running main-mode level, so its end is reported first. The two flags then make the
// reload start the challenge instead of the main mode.
void ChallangeGameplayManager::OnChallangeBtn_Play_InGame() {
    SendLevelEnd("SendLevel_EndLeave", "normal");
    ShouldStartGameplay = true;
    GameplayManager::ShouldStartGameplay = false;
    LoadScene();
}

} // namespace game
