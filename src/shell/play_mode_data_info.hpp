#pragma once
#include <cstdint>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"

namespace game {

/// One play-mode button of the main menu: its open face or its locked face (unlock level and an
/// unlock-by-video button), and the "new" badge while the mode is still fresh.
class PlayModeDataInfo : public engine::Component {
public:
    std::string myModeNameString;   ///< store key of the video unlock (1 = unlocked by video)
    engine::Ref<engine::Text> infoLabel;
    engine::Ref<engine::GameObject> UnlockedShowBase, LockedShowBase;
    engine::Ref<engine::Button> myRewardBtn;
    std::string myVideoType;        ///< "PlayModeDragReward" or "PlayModeConnectReward"
    std::string myVideoTypeName;    ///< event text of the unlock video
    engine::Ref<engine::GameObject> NewLogoObject;
    std::string myMissionTypePreferenceKey; ///< the mode's own progress key; decides the badge
    std::int64_t myUnlockLevelValue = -1;
    bool IsUnlocked = false;
    engine::Ref<engine::GameObject> MainObject; ///< scaled for press feedback
    engine::Vector3 MinSize{0.94f, 0.94f, 1}, MaxSize{1, 1, 1};

    void Start() override;

    void SetupPlayModeBtn(std::int64_t unlockLevel, std::int64_t currentLevel, bool RewardUnlocked);
    void SetupShowText();
    void SetShowBases();
    void ShowNewLogo();
    void OnRewardsBtnClicked();
    void OnPointer_Down();
    void OnPointer_Up();

    /// The label for an unlock level: "UNLOCK AFTER 05 LEVELS", "UNLOCK AFTER 30 LEVELS".
    static std::string UnlockText(std::int64_t unlockLevel);

private:
    bool m_bound = false;
};

} // namespace game
