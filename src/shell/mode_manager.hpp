#pragma once
#include <cstdint>
#include <functional>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/button.hpp"
#include "shell/play_mode_data_info.hpp"

namespace game {

/// The main menu's three play-mode buttons and the popup that announces a newly opened mode.
/// A mode opens once the main-mode level passes its unlock level (remote "DragModeLevel",
/// "ConnectModeLevel") or for good after its unlock video.
class ModeManager : public engine::Component {
public:
    static engine::Ref<ModeManager> instance;

    engine::Ref<PlayModeDataInfo> Main_PlayMode, Drag_PlayMode, Connect_PlayMode;
    std::int64_t Drag_PlayMode_UnlockLevel = 30;
    std::int64_t Connect_PlayMode_UnlockLevel = 50;
    engine::Ref<engine::GameObject> MainPopup;
    engine::Ref<engine::GameObject> Drag_PopupImage, Connect_PopupImage;
    engine::Ref<engine::Button> MainPopupBtn;
    /// What the popup's button does: loads the scene of the mode it announces (set by the scene,
    /// which knows the main mode that loads it).
    std::function<void()> OpenAnnouncedMode;
    engine::Ref<PlayModeDataInfo> RewardsBtnClicked;
    bool CanShowModesPopUp = true;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void SetupBtns();
    void UnlockModeBtn(PlayModeDataInfo* BtnX);
    /// The reward of a mode's unlock video.
    void UnlockModeBtn_Process();
    /// Shows the new-mode popup when the level just won (LevelNumberX − 1) is an unlock level of a
    /// mode not already opened by video; true when it did.
    bool CheckAndShowPopup(std::int64_t LevelNumberX);
    void OnMainPopupBtn();

private:
    static bool UnlockedByVideo(const PlayModeDataInfo* mode);
    bool m_popupBound = false;
};

} // namespace game
