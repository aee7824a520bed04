#pragma once
#include <vector>

#include "engine/core/object.hpp"
#include "rewards/ads2x_offer_popup.hpp"

namespace game {

class RewardsScrollerScript;

/// What the drag and connect managers show around their board, set by their scenes: the level
/// captions, the win screen with its count-up and double-reward offer, the coin header and the
/// pause screen with its paid restart.
struct ModeScreens : Ads2xOfferPopup {
    engine::Ref<engine::GameObject> ToEnableObject;
    engine::Ref<engine::Text> LevelNumber, WinScreenLevelNumber;
    engine::Ref<RewardsScrollerScript> rewardsScrollerScript;
    engine::Ref<engine::GameObject> WinScreenObject;
    engine::Ref<engine::Button> BtnWinClaimNext, BtnWinNext;
    engine::Ref<engine::Text> WinSolvedCorrectText, WinTotalText;
    std::vector<engine::Ref<engine::Text>> HeaderCashText;
    engine::Ref<engine::GameObject> PauseScreen;
    engine::Ref<engine::Button> PauseBtn, PauseScreenResumeBtn, PauseScreenHomeBtn, PauseScreenRestartBtn;
    /// Coins a restart costs.
    int PauseScreenRestartBtnValue = 50;
    /// Coins of this level before any multiplier.
    int TotalRewards = 0;
};

} // namespace game
