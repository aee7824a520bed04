/*
 * Builds two popups, the special-level offer and the no-internet notice, and gives the gameplay
 * manager what it needs to show them. The offer's buttons are only handed over as references,
 * while the quit button gets its handler here.
 */
#include "scenes/game_area/level_popups.hpp"

#include "scenes/game_area/scene_widgets.hpp"
#include "scenes/ui_factory.hpp"

namespace game::game_area {
using namespace engine;

void BuildLevelPopups(GameObject& canvas, GameplayManager& gm) {
    auto& special = Popup("SpecialLevelPopup", canvas, {860, 760}, "Special level!", Look::Accent);
    // Popup returns the object that holds the content; the manager gets its parent, so switching
    // that one object takes the whole popup with it.
    gm.SpecialLevelPopup = special.transform().parent()->gameObject();
    MakeText("Message", special, "Watch a short video to play this special level.", 48, {740, 180}, {0, 90}, Look::Ink);
    gm.BtnSpecialLevelYes = MakeButton("BtnSpecialLevelYes", special, "WATCH", {520, 150}, {0, -110}, Look::Good, 64);
    gm.BtnSpecialLevelNoThanks = MakeButton("BtnSpecialLevelNoThanks", special, "NO THANKS", {520, 120}, {0, -260}, Look::Bad, 50);

    auto& offline = Popup("NoInternetPopup", canvas, {860, 640}, "No internet");
    gm.NoInternetPopup = offline.transform().parent()->gameObject();
    MakeText("Message", offline, "Check your connection and try again.", 48, {740, 150}, {0, 40}, Look::Ink);
    auto& quit = MakeButton("BtnNoInternetQuit", offline, "QUIT", {480, 150}, {0, -170}, Look::Bad, 64);
    // The manager is looked up at the click, not captured, and the click is ignored if there is
    // none.
    OnClick(quit, [] {
        if (auto g = GameplayManager::instance) g->OnNoInternetQuitClick();
    });
}

} // namespace game::game_area
