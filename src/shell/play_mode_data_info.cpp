/*
 * Decides whether one play mode is open to the player and shows the matching face.
 * SetupPlayModeBtn takes in the levels, keeps the result in IsUnlocked and then refreshes the
 * label, the two bases and the badge from it. The reward button hands this object to ModeManager.
 */
#include "shell/play_mode_data_info.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "shell/mode_manager.hpp"

namespace game {
using namespace engine;

void PlayModeDataInfo::Start() {
    // A second Start must not subscribe again, or one press would call the handler twice.
    if (m_bound) return;
    m_bound = true;
    if (myRewardBtn) myRewardBtn->onClick.Subscribe([this] { OnRewardsBtnClicked(); });
}

std::string PlayModeDataInfo::UnlockText(std::int64_t unlockLevel) {
    return (unlockLevel <= 9 ? "UNLOCK AFTER 0" : "UNLOCK AFTER ") + std::to_string(unlockLevel) + " LEVELS";
}

void PlayModeDataInfo::SetupPlayModeBtn(std::int64_t unlockLevel, std::int64_t currentLevel, bool RewardUnlocked) {
    myUnlockLevelValue = unlockLevel;
    // The comparison is strict: with unlockLevel 5 the mode is still locked at level 5 and opens
    // at 6. This must be set before SetShowBases reads it.
    IsUnlocked = unlockLevel < currentLevel || RewardUnlocked;
    SetupShowText();
    SetShowBases();
    if (IsUnlocked) ShowNewLogo();
}

void PlayModeDataInfo::SetupShowText() {
    if (infoLabel) infoLabel->text = UnlockText(myUnlockLevelValue);
}

void PlayModeDataInfo::SetShowBases() {
    if (UnlockedShowBase) UnlockedShowBase->SetActive(IsUnlocked);
    if (LockedShowBase) LockedShowBase->SetActive(!IsUnlocked);
}

void PlayModeDataInfo::ShowNewLogo() {
    if (!NewLogoObject) return;
    NewLogoObject->SetActive(false);
    // -1 stands for no key or nothing stored. The badge shows for -1, 0 and 1 and stays hidden
    // from 2 on.
    const int progress = myMissionTypePreferenceKey.empty() ? -1 : PlayerPrefs::GetInt(myMissionTypePreferenceKey, -1);
    if (progress <= 1) NewLogoObject->SetActive(true);
}

void PlayModeDataInfo::OnRewardsBtnClicked() {
    if (auto modes = ModeManager::instance) modes->UnlockModeBtn(this);
}

void PlayModeDataInfo::OnPointer_Down() {
    if (MainObject) MainObject->transform().SetLocalScale(MinSize);
}

void PlayModeDataInfo::OnPointer_Up() {
    if (MainObject) MainObject->transform().SetLocalScale(MaxSize);
}

} // namespace game
