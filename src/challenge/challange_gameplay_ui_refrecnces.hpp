#pragma once
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"

namespace game {

/// A challenge's controls and end screens, as the scene builds them. Unlike a main-mode level
/// it has no skip, no gift screen and no timer.
struct ChallangeGameplayUiRefrecnces {
    engine::Ref<engine::Button> PauseBtn, PauseScreenResumeBtn, PauseScreenHomeBtn, PauseScreenRestartBtn;
    int PauseScreenRestartBtnValue = 50; ///< coins
    engine::Ref<engine::GameObject> PauseScreen, ScreenBlokcer;
    std::vector<engine::Ref<engine::GameObject>> WinConfettieObjects, LoseConfettieObjects;
    engine::Ref<engine::GameObject> WinScreen;
    engine::Ref<engine::Button> BtnWinNext, BtnWinClaimNext;
    engine::Ref<engine::Text> WinSolvedCorrectText, WinTotalText;
    engine::Ref<engine::GameObject> LoseScreen;
    engine::Ref<engine::Button> BtnLoseNext, BtnLoseSkip;
    engine::Ref<engine::Text> LoseSolvedCorrectText, LoseTotalText;
};

} // namespace game
