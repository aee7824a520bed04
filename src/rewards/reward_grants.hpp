#pragma once
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/text.hpp"

namespace game {

class CashShopRewardsCounterScript;
class CoinAnimCostum;

/// The shop's grants: free coins, the video packs of hints and auto-solvers, the packs paid in
/// coins and the coin packs counted in videos. Requests go to the ad facade; each grant runs only
/// from the facade's reward callback, so a video closed early grants nothing.
class RewardGrants : public engine::Component {
public:
    static engine::Ref<RewardGrants> instance;

    static constexpr int kVideoPackAmount = 5;   ///< hints or auto-solvers of one video pack
    static constexpr int kCoinPackAmount = 10;   ///< hints or auto-solvers of one coin-priced pack
    static constexpr int kCoinPackPrice = 2000;  ///< coins

    engine::Ref<engine::Text> FreeCoins;
    engine::Ref<CashShopRewardsCounterScript> SelectedCashPack;
    engine::Ref<CoinAnimCostum> FreeCoinsCoinAnim;
    std::vector<int> FreeRewardsAmmounts;
    int FreeRewardAmmountToUse = 0;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnFreeCoinsRewads();
    void FreeCoinsRewads_Give();
    void OnAutoSolverPack01_RewardBtn();
    void OnAutoSolverPack01_Process();
    void OnHintPack01_RewardBtn();
    void OnHintPack01_Process();
    void OnAutoSolverPack02_OnCoin();
    void OnHintPack02_OnCoin();
    void CashShopCoinBtn(CashShopRewardsCounterScript* BtnX);
    void CashShopCoinBtn_Process();
};

/// Replays a coin burst from its start (enabling the component starts it).
void PlayCoinBurst(CoinAnimCostum& burst);

} // namespace game
