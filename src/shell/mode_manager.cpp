/*
 * Decides which play modes are open and when a newly opened one is announced. Start takes the
 * unlock levels from the remote values, then SetupBtns sets up each button from the player's level
 * and the stored video unlocks. A video unlock runs in two steps joined by RewardsBtnClicked:
 * UnlockModeBtn notes the mode and asks for the video, UnlockModeBtn_Process stores the unlock and
 * opens the button.
 */
#include "shell/mode_manager.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "mediation/ad_requests.hpp"
#include "mediation/custom_ads_script.hpp"
#include "shell/game_data_handler.hpp"

namespace game {
using namespace engine;
using TorvexMediation::CustomAdsScript;

Ref<ModeManager> ModeManager::instance;

void ModeManager::Awake() { instance = this; }

// Clears instance only while it still points here, so a manager that has since registered itself
// in Awake is kept.
void ModeManager::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void ModeManager::Start() {
    // Without the ads script the defaults from the header stay. The values must be in place before
    // SetupBtns, which hands them to the buttons.
    if (CustomAdsScript::Instance) {
        Drag_PlayMode_UnlockLevel = CustomAdsScript::GetRemoteValue(CustomAdsScript::DragModeLevel).LongValue();
        Connect_PlayMode_UnlockLevel = CustomAdsScript::GetRemoteValue(CustomAdsScript::ConnectModeLevel).LongValue();
        CanShowModesPopUp = CustomAdsScript::GetRemoteValue(CustomAdsScript::Showmodepopup).BooleanValue();
    }
    SetupBtns();
}

bool ModeManager::UnlockedByVideo(const PlayModeDataInfo* mode) {
    // Any stored value but 0 is an unlock; a missing key is none.
    return mode && !mode->myModeNameString.empty() && PlayerPrefs::HasKey(mode->myModeNameString) &&
           PlayerPrefs::GetInt(mode->myModeNameString, 0) != 0;
}

void ModeManager::SetupBtns() {
    if (Main_PlayMode) Main_PlayMode->SetupPlayModeBtn(0, 0, true);
    // Writes 0 for a mode with no stored value, which UnlockedByVideo still reads as locked.
    for (auto* mode : {Drag_PlayMode.get(), Connect_PlayMode.get()})
        if (mode && !mode->myModeNameString.empty() && !PlayerPrefs::HasKey(mode->myModeNameString))
            PlayerPrefs::SetInt(mode->myModeNameString, 0);
    std::int64_t currentLevel = GameDataHandler::instance ? GameDataHandler::instance->CurrentLevelNumber : 0;
    if (GameDataHandler::instance && currentLevel < 1) {
        // Only a damaged store holds such a level; an unlock level of 0 would otherwise never open.
        Log::Warning("stored level " + std::to_string(currentLevel) + " is below 1; the play modes open as for level 1");
        currentLevel = 1;
    }
    if (Drag_PlayMode)
        Drag_PlayMode->SetupPlayModeBtn(Drag_PlayMode_UnlockLevel, currentLevel, UnlockedByVideo(Drag_PlayMode.get()));
    if (Connect_PlayMode)
        Connect_PlayMode->SetupPlayModeBtn(Connect_PlayMode_UnlockLevel, currentLevel,
                                           UnlockedByVideo(Connect_PlayMode.get()));
}

// The mode is noted before the video is requested, so the reward step can find it. Null clears the
// note and shows no video.
void ModeManager::UnlockModeBtn(PlayModeDataInfo* BtnX) {
    RewardsBtnClicked = BtnX;
    if (BtnX) ShowRewardedVideo(BtnX->myVideoType.c_str(), BtnX->myVideoTypeName.c_str());
}

void ModeManager::UnlockModeBtn_Process() {
    auto mode = RewardsBtnClicked;
    if (!mode) return;
    if (!mode->myModeNameString.empty()) PlayerPrefs::SetInt(mode->myModeNameString, 1);
    mode->SetupPlayModeBtn(0, 0, true);
    // Clearing the note makes a second reward call do nothing.
    RewardsBtnClicked = nullptr;
}

// With the default unlock level of 30, the drag popup comes when LevelNumberX is 31. Both pictures
// are hidden first, so an earlier announcement does not stay beside the new one.
bool ModeManager::CheckAndShowPopup(std::int64_t LevelNumberX) {
    const std::int64_t justWon = LevelNumberX - 1;
    if (Drag_PopupImage) Drag_PopupImage->SetActive(false);
    if (Connect_PopupImage) Connect_PopupImage->SetActive(false);
    if (!CanShowModesPopUp) return false;
    auto show = [this](Ref<GameObject>& picture) {
        // Bound once: a second popup in the same scene must not load the next level twice.
        if (MainPopupBtn && !m_popupBound) {
            m_popupBound = true;
            MainPopupBtn->onClick.Subscribe([this] { OnMainPopupBtn(); });
        }
        if (picture) picture->SetActive(true);
        if (MainPopup) MainPopup->SetActive(true);
        return true;
    };
    // Connect is tested first, so it wins when both modes share an unlock level.
    if (!UnlockedByVideo(Connect_PlayMode.get()) && Connect_PlayMode_UnlockLevel == justWon) return show(Connect_PopupImage);
    if (!UnlockedByVideo(Drag_PlayMode.get()) && Drag_PlayMode_UnlockLevel == justWon) return show(Drag_PopupImage);
    return false;
}

void ModeManager::OnMainPopupBtn() {
    // Calling an empty std::function would throw, so the button does nothing until the scene has
    // set it.
    if (OpenAnnouncedMode) OpenAnnouncedMode();
}

} // namespace game
