/*
 * Groups handles to the pause, skip, win, gift and lose parts of a level's interface, with two
 * coin prices and a flag beside them. It has no methods, so its users read and set the members
 * directly.
 */
#pragma once
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"

namespace game {

/// The level's controls and end-of-level screens, as the scene builds them.
struct GameplayUiRefrecnces {
    engine::Ref<engine::Button> PauseBtn;
    engine::Ref<engine::GameObject> PauseScreen;
    engine::Ref<engine::Button> PauseScreenResumeBtn, PauseScreenHomeBtn, PauseScreenRestartBtn;
    int PauseScreenRestartBtnValue = 50; ///< coins
    engine::Ref<engine::GameObject> ScreenBlokcer;
    engine::Ref<engine::Button> BtnInGameSkip;
    engine::Ref<engine::GameObject> BtnInGameSkip_CoinBase, BtnInGameSkip_AdsBase;
    // A default like the restart price above; it holds until something assigns another value.
    int BtnInGameSkip_Value = 300; ///< coins
    bool BtnInGameSkip_IsCoinable = false;

    // Lists and not single handles, so a scene may supply several objects for each outcome, or
    // none.
    std::vector<engine::Ref<engine::GameObject>> WinConfettieObjects, LoseConfettieObjects;
    engine::Ref<engine::GameObject> WinScreen;
    engine::Ref<engine::Button> BtnWinNext, BtnWinClaimNext;
    engine::Ref<engine::Text> WinSolvedCorrectText, WinTotalText;
    engine::Ref<engine::GameObject> WinRewardsScreen; ///< the gift screen
    engine::Ref<engine::Animator> WinRewardsScreenAnim; ///< its trigger "Open" opens the gift
    engine::Ref<engine::Button> BtnRewardsClaim, BtnRewardsNoThanks, BtnRewardsNext;
    engine::Ref<engine::GameObject> LoseScreen;
    engine::Ref<engine::Button> BtnLoseNext, BtnLoseSkip;
    engine::Ref<engine::Text> LoseSolvedCorrectText, LoseTotalText;
};

} // namespace game
