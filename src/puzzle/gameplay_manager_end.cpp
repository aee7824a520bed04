#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "puzzle/gameplay_manager.hpp"
#include "shell/game_data_handler.hpp"

// The end of a level: the win and lose sequences and their screens' buttons.
namespace game {
using namespace engine;

namespace {
void ShowOneOf(const std::vector<Ref<GameObject>>& list) {
    if (list.empty()) return;
    if (auto& o = list[size_t(Random::Range(0, int(list.size())))]) o->SetActive(true);
}
void SetText(const Ref<Text>& t, int v) {
    if (t) t->text = std::to_string(v);
}
} // namespace

void GameplayManager::ShowWinScreen() { StartCoroutine(ShowWinScreen_Process()); }
void GameplayManager::ShowLoseScreen() { StartCoroutine(ShowLoseScreen_Process()); }

Task GameplayManager::CountUp(Ref<Text> total, Ref<Text> solved, int startBalance) {
    int shown = 0;
    const int step = TotalRewards / 15;
    SetText(total, 0);
    SetText(solved, 0);
    // A step of 0 (a reward below 15) would never end; count such rewards in one go.
    while (shown < TotalRewards && step > 0) {
        SetText(total, startBalance + shown);
        SetText(solved, shown);
        co_await WaitForSeconds{0.025f};
        shown += step;
    }
    SetText(total, startBalance + TotalRewards);
    SetText(solved, TotalRewards);
}

Task GameplayManager::ShowWinScreen_Process() {
    auto& ui = AllGameplayUiRefrences;
    GameInProgress = false;
    if (auto data = GameDataHandler::instance) data->GotoNextLevel();
    if (ui.ScreenBlokcer) ui.ScreenBlokcer->SetActive(true);
    ShowOneOf(ui.WinConfettieObjects);
    co_await WaitForSeconds{2.5f};
    if (ui.WinScreen) ui.WinScreen->SetActive(true);
    TotalRewards = CanShowSpecialMissionPopUp ? 150 : 100;
    int start = GameDataHandler::instance ? GameDataHandler::instance->GetGoldValue() : 0;
    co_await CountUp(ui.WinTotalText, ui.WinSolvedCorrectText, start);
}

Task GameplayManager::ShowLoseScreen_Process() {
    auto& ui = AllGameplayUiRefrences;
    GameInProgress = false;
    if (ui.ScreenBlokcer) ui.ScreenBlokcer->SetActive(true);
    ShowOneOf(ui.LoseConfettieObjects);
    co_await WaitForSeconds{2.5f};
    if (ui.LoseScreen) ui.LoseScreen->SetActive(true);
    TotalRewards = 0;
    int start = GameDataHandler::instance ? GameDataHandler::instance->GetGoldValue() : 0;
    SetText(ui.LoseTotalText, 0);
    SetText(ui.LoseSolvedCorrectText, 0);
    co_await WaitForSeconds{0.8f};
    co_await CountUp(ui.LoseTotalText, ui.LoseSolvedCorrectText, start);
}

void GameplayManager::OnBtnWin() {
    if (auto data = GameDataHandler::instance) data->AddGoldValue(TotalRewards);
    if (AllGameplayUiRefrences.WinScreen) AllGameplayUiRefrences.WinScreen->SetActive(false);
    LoadScene();
}

void GameplayManager::OnBtnLoseNext() {
    if (auto data = GameDataHandler::instance) data->AddGoldValue(TotalRewards);
    if (AllGameplayUiRefrences.LoseScreen) AllGameplayUiRefrences.LoseScreen->SetActive(false);
    LoadScene();
}

void GameplayManager::OnBtnLoseSkip() {
    Log::Info("rewarded video \"Lose Skip Reward\" (LoseSkipReward) requested; no ad service, nothing shown");
}

void GameplayManager::OnBtnLoseSkip_Process() {
    if (auto data = GameDataHandler::instance) data->GotoNextLevel();
    if (AllGameplayUiRefrences.LoseScreen) AllGameplayUiRefrences.LoseScreen->SetActive(false);
    LoadScene();
}

} // namespace game
