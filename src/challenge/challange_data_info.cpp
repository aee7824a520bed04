/*
 * Keeps one challenge button's labels, faces and fee colour in line with its stored state, and
 * passes clicks on to the gameplay manager. Setup and unlocking change the state first and then
 * redraw from it, so code that changes the fields directly must call the show methods itself. The
 * fee is only displayed and coloured here; no coins are taken.
 */
#include "challenge/challange_data_info.hpp"

#include "challenge/challange_gameplay_manager.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "shell/game_data_handler.hpp"

namespace game {
using namespace engine;

void ChallangeDataInfo::SetupChallangeBtn(int Id, int unlockLevel, int currentLevel, bool Unlocked, int CoinValue,
                                          bool IsGameBtn) {
    myBtnId = Id;
    myUnlockLevelValue = unlockLevel;
    playNowCoinValue = CoinValue;
    IsUnlocked = Unlocked;
    InGameBtn = IsGameBtn;
    // Progress unlocks are worked out afresh each time; only a video unlock is stored.
    if (unlockLevel < currentLevel) IsUnlocked = true;
    SetupShowText();
    SetShowBases();
}

void ChallangeDataInfo::Unlock() {
    IsUnlocked = true;
    SetupShowText();
    SetShowBases();
}

void ChallangeDataInfo::SetupShowText() {
    if (mainLabel) mainLabel->text = "CHALLANGE " + std::to_string(myBtnId + 1);
    // Pads to two digits, so 7 reads "FINISH 07 LEVELS TO UNLOCK".
    if (infoLabel)
        infoLabel->text = (myUnlockLevelValue < 10 ? "FINISH 0" : "FINISH ") + std::to_string(myUnlockLevelValue) +
                          " LEVELS TO UNLOCK";
    if (playNowCoinText) playNowCoinText->text = std::to_string(playNowCoinValue);
    RefreshFeeColour();
}

// Shows exactly one of three faces; a broken challenge hides both others, whatever its unlock
// state.
void ChallangeDataInfo::SetShowBases() {
    if (UnlockedShowBase) UnlockedShowBase->SetActive(IsUnlocked && !IsBroken);
    if (LockedShowBase) LockedShowBase->SetActive(!IsUnlocked && !IsBroken);
    if (brokenLabel) brokenLabel->gameObject().SetActive(IsBroken);
}

void ChallangeDataInfo::RefreshFeeColour() {
    if (!playNowCoinText) return;
    auto data = GameDataHandler::instance;
    // With no data handler the balance counts as 0, so any positive fee shows as not covered. A
    // balance equal to the fee covers it.
    const int coins = data ? data->GetGoldValue() : 0;
    playNowCoinText->color = coins < playNowCoinValue ? playNowCoinText_Invalid : playNowCoinText_Valid;
}

void ChallangeDataInfo::OnEnable() {
    Log::Info("Showing Challange Btn Wiht Id : " + std::to_string(myBtnId));
    // The balance may have changed while the button was hidden, so the colour is worked out again.
    RefreshFeeColour();
}

void ChallangeDataInfo::Start() {
    if (myLockedBtn) myLockedBtn->onClick.Subscribe([this] { OnRewardsBtnClicked(); });
    if (myUnlockedBtn) myUnlockedBtn->onClick.Subscribe([this] { OnPlayChallangeBtnClicked(); });
}

void ChallangeDataInfo::OnRewardsBtnClicked() {
    if (IsBroken) return;
    if (auto gm = ChallangeGameplayManager::instance) gm->OnChallangeBtn_Unlock(this);
}

void ChallangeDataInfo::OnPlayChallangeBtnClicked() {
    // Checked again on the click, so a call from elsewhere cannot start a locked or broken
    // challenge.
    if (IsBroken || !IsUnlocked) return;
    auto gm = ChallangeGameplayManager::instance;
    if (gm) gm->OnChallangeBtn_Play(this);
}

void ChallangeDataInfo::OnPointer_Down() {
    if (MainObject) MainObject->transform().SetLocalScale(MinSize);
}

void ChallangeDataInfo::OnPointer_Up() {
    if (MainObject) MainObject->transform().SetLocalScale(MaxSize);
}

} // namespace game
