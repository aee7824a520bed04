#pragma once
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"

namespace game {

/// One challenge button of a list: its title, unlock condition and fee, its locked and
/// unlocked faces, and what its two buttons do.
class ChallangeDataInfo : public engine::Component {
public:
    engine::Ref<engine::Text> mainLabel, infoLabel;
    engine::Ref<engine::GameObject> UnlockedShowBase, LockedShowBase;
    engine::Ref<engine::Button> myUnlockedBtn, myLockedBtn;
    engine::Ref<engine::Text> playNowCoinText;
    engine::Color playNowCoinText_Valid{1, 1, 1, 1};
    engine::Color playNowCoinText_Invalid{1, 0, 0, 1};
    int myBtnId = -1;
    int myUnlockLevelValue = -1;
    int playNowCoinValue = -1; ///< coins
    bool IsUnlocked = false;
    bool InGameBtn = false;
    /// The challenge's content is broken: it shows why and cannot be played or unlocked.
    bool IsBroken = false;
    engine::Ref<engine::Text> brokenLabel;
    engine::Ref<engine::GameObject> MainObject;
    engine::Vector3 MinSize{0.95f, 0.95f, 1}, MaxSize{1, 1, 1};

    void SetupChallangeBtn(int Id, int unlockLevel, int currentLevel, bool Unlocked, int CoinValue, bool IsGameBtn);
    void Unlock();
    void SetupShowText();
    void SetShowBases();
    void OnRewardsBtnClicked();
    void OnPlayChallangeBtnClicked();
    void OnPointer_Down();
    void OnPointer_Up();
    /// Colours the fee by whether the balance covers it.
    void RefreshFeeColour();

    void OnEnable() override;
    void Start() override;
};

} // namespace game
