/*
 * Counts rewarded videos toward a coin pack and pays out on the last one. The stored count is the
 * one that decides; NumberOfVideosLeft is only a copy for the label. A click passes the pack to
 * RewardGrants, and OnBtnClick_Process does the counting.
 */
#include "rewards/cash_shop_rewards_counter_script.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "rewards/coin_anim_costum.hpp"
#include "rewards/reward_grants.hpp"
#include "shell/game_data_handler.hpp"
#include "shell/header_manager.hpp"

namespace game {
using namespace engine;

void CashShopRewardsCounterScript::Start() {
    if (!PlayerPrefs::HasKey(myPreferenceKey)) PlayerPrefs::SetInt(myPreferenceKey, 0);
    NumberOfVideosLeft = StoredCount();
    SetText();
    if (myBuyBtn) myBuyBtn->onClick.Subscribe([this] { OnBtnClick(); });
}

int CashShopRewardsCounterScript::StoredCount() {
    // At least 1, so the upper bound total - 1 never drops below 0, which std::clamp requires.
    // With a total of 3, a stored 7 becomes 2.
    const int total = std::max(1, TotalNumberOfVideos);
    const int stored = PlayerPrefs::GetInt(myPreferenceKey, 0);
    const int clamped = std::clamp(stored, 0, total - 1);
    if (clamped != stored) {
        Log::Warning("coin pack \"" + myPreferenceKey + "\": stored video count " + std::to_string(stored) +
                     " is outside 0.." + std::to_string(total - 1) + "; using " + std::to_string(clamped));
        PlayerPrefs::SetInt(myPreferenceKey, clamped);
    }
    return clamped;
}

void CashShopRewardsCounterScript::SetText() {
    if (CountText) CountText->text = "FREE " + std::to_string(NumberOfVideosLeft) + "/" + std::to_string(TotalNumberOfVideos);
}

void CashShopRewardsCounterScript::OnBtnClick() {
    if (auto grants = RewardGrants::instance) grants->CashShopCoinBtn(this);
}

void CashShopRewardsCounterScript::OnBtnClick_Process() {
    const int watched = StoredCount();
    // The stored count excludes the video just watched, hence the + 1: with a total of 3, a stored
    // 2 pays out and restarts at 0, while a stored 1 becomes 2.
    if (TotalNumberOfVideos == watched + 1) {
        PlayerPrefs::SetInt(myPreferenceKey, 0);
        if (auto data = GameDataHandler::instance) data->AddGoldValue(ToGiveCashValue);
        if (auto header = HeaderManager::instance) header->SetCashTextValues(true, ToGiveCashValue);
        if (myCoinAnim) PlayCoinBurst(*myCoinAnim);
    } else {
        PlayerPrefs::SetInt(myPreferenceKey, watched + 1);
    }
    // Runs on both paths, so after a payout the label falls back to zero watched.
    SetLeftValue();
}

void CashShopRewardsCounterScript::SetLeftValue() {
    NumberOfVideosLeft = StoredCount();
    SetText();
}

} // namespace game
