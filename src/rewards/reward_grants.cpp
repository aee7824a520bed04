/*
 * Turns shop presses into coins, hints and auto-solvers. The video buttons just send a request,
 * and the matching give or process method adds the goods when it is called later; the packs paid
 * in coins charge and grant within one call. FreeRewardAmmountToUse and SelectedCashPack carry the
 * choice from the request to the grant. A manager that is absent is skipped, so a missing header
 * or perks display does not stop a grant.
 */
#include "rewards/reward_grants.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "mediation/ad_requests.hpp"
#include "puzzle/perks_manager.hpp"
#include "rewards/cash_shop_rewards_counter_script.hpp"
#include "rewards/coin_anim_costum.hpp"
#include "shell/game_data_handler.hpp"
#include "shell/header_manager.hpp"

namespace game {
using namespace engine;
using TorvexMediation::VideoType;

Ref<RewardGrants> RewardGrants::instance;

// The object is activated first, then the component is switched off and on, because enabling one
// that is already enabled would be no change and would not restart the burst.
void PlayCoinBurst(CoinAnimCostum& burst) {
    burst.gameObject().SetActive(true);
    burst.SetEnabled(false);
    burst.SetEnabled(true);
}

void RewardGrants::Awake() {
    if (!instance) instance = this;
}

void RewardGrants::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void RewardGrants::Start() {
    // Chosen once here, so the label and the later grant use the same amount. With three amounts
    // the call is Range(0, 3) and the index must stay within 0 to 2. An empty list leaves the
    // amount as it was, 0 by default.
    if (!FreeRewardsAmmounts.empty())
        FreeRewardAmmountToUse = FreeRewardsAmmounts[size_t(Random::Range(0, int(FreeRewardsAmmounts.size())))];
    if (FreeCoins) FreeCoins->text = std::to_string(FreeRewardAmmountToUse);
}

void RewardGrants::OnFreeCoinsRewads() { ShowRewardedVideo(VideoType::FreeCoinsReward, "Free Coins Reward"); }

void RewardGrants::FreeCoinsRewads_Give() {
    Log::Info("Add Call For Free Coins On Video (" + std::to_string(FreeRewardAmmountToUse) + ")");
    if (auto data = GameDataHandler::instance) data->AddGoldValue(FreeRewardAmmountToUse);
    if (auto header = HeaderManager::instance) header->SetCashTextValues(true, FreeRewardAmmountToUse);
    if (FreeCoinsCoinAnim) PlayCoinBurst(*FreeCoinsCoinAnim);
}

void RewardGrants::OnAutoSolverPack01_RewardBtn() { ShowRewardedVideo(VideoType::AutoSolverPack01, "Auto Solver Pack 01"); }

void RewardGrants::OnAutoSolverPack01_Process() {
    if (auto data = GameDataHandler::instance) data->AddAutoSolverValue(kVideoPackAmount);
    if (auto perks = PerksManager::instance) perks->SetAutoSolverTextValues();
}

void RewardGrants::OnHintPack01_RewardBtn() { ShowRewardedVideo(VideoType::HintPack01, "Hint Pack 01"); }

void RewardGrants::OnHintPack01_Process() {
    if (auto data = GameDataHandler::instance) data->AddHintValue(kVideoPackAmount);
    if (auto perks = PerksManager::instance) perks->SetHintTextValues();
}

void RewardGrants::OnAutoSolverPack02_OnCoin() {
    auto data = GameDataHandler::instance;
    // Payment comes before the grant, so a refused payment adds nothing and leaves the texts
    // alone.
    if (!data || !data->CheckAndSubGoldValue(kCoinPackPrice)) return;
    data->AddAutoSolverValue(kCoinPackAmount);
    if (auto perks = PerksManager::instance) perks->SetAutoSolverTextValues();
    if (auto header = HeaderManager::instance) header->SetCashTextValues(false, 0);
}

void RewardGrants::OnHintPack02_OnCoin() {
    auto data = GameDataHandler::instance;
    if (!data || !data->CheckAndSubGoldValue(kCoinPackPrice)) return;
    data->AddHintValue(kCoinPackAmount);
    if (auto perks = PerksManager::instance) perks->SetHintTextValues();
    if (auto header = HeaderManager::instance) header->SetCashTextValues(false, 0);
}

void RewardGrants::CashShopCoinBtn(CashShopRewardsCounterScript* BtnX) {
    // Stored before the request, because the request carries just a type and a label. A second
    // press before the grant replaces the waiting pack.
    SelectedCashPack = BtnX;
    ShowRewardedVideo(VideoType::CashPacks, BtnX ? BtnX->myRewardShowString.c_str() : "Reward Coin Pack");
}

void RewardGrants::CashShopCoinBtn_Process() {
    // A reward with no pack waiting (the shop reloaded meanwhile) grants nothing.
    if (auto pack = SelectedCashPack) pack->OnBtnClick_Process();
    // Cleared after use, so a repeated call grants nothing until another pack is chosen.
    SelectedCashPack = nullptr;
}

} // namespace game
