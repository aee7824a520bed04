#include "scenes/game_area/pause_screen.hpp"

#include "scenes/game_area/scene_widgets.hpp"
#include "scenes/settings_screen.hpp"
#include "scenes/ui_factory.hpp"

namespace game::game_area {
using namespace engine;

void BuildPauseScreen(GameObject& canvas, GameplayUiRefrecnces& ui) {
    auto& pauseCard = Popup("PauseScreen", canvas, {860, 1460}, "Paused");
    ui.PauseScreen = pauseCard.transform().parent()->gameObject();
    ui.PauseScreenResumeBtn = MakeButton("PauseScreenResumeBtn", pauseCard, "RESUME", {560, 150}, {0, 420}, Look::Good, 64);
    ui.PauseScreenRestartBtn = MakeButton("PauseScreenRestartBtn", pauseCard,
                                          "RESTART  " + std::to_string(ui.PauseScreenRestartBtnValue), {560, 150}, {0, 240},
                                          Look::Secondary, 60);
    ui.PauseScreenHomeBtn = MakeButton("PauseScreenHomeBtn", pauseCard, "HOME", {560, 150}, {0, 60}, Look::Primary, 64);
    AddSoundToggles(pauseCard).transform().SetAnchoredPosition({0, -350});
}

} // namespace game::game_area
