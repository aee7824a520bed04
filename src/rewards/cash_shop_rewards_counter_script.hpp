#pragma once
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"

namespace game {

class CoinAnimCostum;

/// A shop coin pack paid in rewarded videos: every watched video counts toward the pack, and the
/// video that completes it grants its coins. The count lives in the store under the pack's key,
/// so it survives restarts.
class CashShopRewardsCounterScript : public engine::Component {
public:
    int ToGiveCashValue = 2500;     ///< coins granted when the pack completes
    int TotalNumberOfVideos = 1;    ///< videos needed for the pack
    engine::Ref<engine::Text> CountText;
    engine::Ref<engine::Button> myBuyBtn;
    engine::Ref<CoinAnimCostum> myCoinAnim;
    std::string myPreferenceKey = "#$_CoinPack_??";
    std::string myRewardShowString = "Reward Coin Pack ??";
    int NumberOfVideosLeft = -1;    ///< videos already watched toward the pack

    void Start() override;

    /// "FREE watched/total".
    void SetText();
    void OnBtnClick();
    /// The reward of one watched video.
    void OnBtnClick_Process();
    /// Re-reads the stored count and refreshes the label.
    void SetLeftValue();

private:
    /// The stored count, clamped into 0..TotalNumberOfVideos-1 (a damaged value is logged and
    /// rewritten, so it can never complete a pack for free).
    int StoredCount();
};

} // namespace game
