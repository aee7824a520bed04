/*
 * Builds the connect mode's overlay screens: pause, win, and the message for a game without
 * puzzles. Each builder makes a titled popup, fills its card and stores the screen, along with the
 * buttons and texts the manager needs, in the manager's fields. The builders subscribe no button
 * actions of their own, apart from the message's way home, which changes the scene directly.
 */
#include "scenes/connect_game_area/connect_screens.hpp"

#include "engine/core/world.hpp"
#include "engine/ui/image.hpp"
#include "puzzle/gameplay_manager.hpp"
#include "scenes/game_area/ads2x_offer.hpp"
#include "scenes/game_area/end_screens.hpp"
#include "scenes/game_area/scene_widgets.hpp"
#include "scenes/screen_banner.hpp"
#include "scenes/settings_screen.hpp"
#include "scenes/ui_factory.hpp"
#include "shell/scene_names.hpp"

namespace game::connect_area {
using namespace engine;
using game_area::AddAnimation;
using game_area::Popup;
using game_area::PulseClip;

void BuildPauseScreen(GameObject& canvas, ConnectGameManager& gm) {
    auto& card = Popup("PauseScreen", canvas, {860, 1460}, "Paused");
    // Popup returns the inner card, and the card's parent is the whole screen. The parent is what
    // gets stored, so that switching it takes the card and its surroundings along.
    gm.PauseScreen = card.transform().parent()->gameObject();
    AddScreenBanner(*gm.PauseScreen);
    // The three buttons are 150 high and 180 apart, which leaves gaps of 30.
    gm.PauseScreenResumeBtn = MakeButton("PauseScreenResumeBtn", card, "RESUME", {560, 150}, {0, 420}, Look::Good, 64);
    // The price is read from the manager once, while the button is built, so a later change of the
    // value does not reach this caption by itself.
    gm.PauseScreenRestartBtn = MakeButton("PauseScreenRestartBtn", card,
                                          "RESTART  " + std::to_string(gm.PauseScreenRestartBtnValue), {560, 150},
                                          {0, 240}, Look::Secondary, 60);
    gm.PauseScreenHomeBtn = MakeButton("PauseScreenHomeBtn", card, "HOME", {560, 150}, {0, 60}, Look::Primary, 64);
    AddSoundToggles(card).transform().SetAnchoredPosition({0, -350});
}

void BuildWinScreens(GameObject& canvas, ConnectGameManager& gm) {
    auto& win = Popup("WinScreen", canvas, {900, 1240}, "Well done!", Look::Good);
    gm.WinScreenObject = win.transform().parent()->gameObject();
    AddScreenBanner(*gm.WinScreenObject);
    gm.WinScreenLevelNumber = MakeText("WinScreenLevelNumber", win, "LEVEL 01", 56, {700, 80}, {0, 400}, Look::Ink);
    MakeEmoji("WinCoin", win, "🪙", {150, 150}, {-150, 250});
    gm.WinSolvedCorrectText = MakeText("WinSolvedCorrectText", win, "0", 110, {320, 140}, {90, 250}, Look::Primary);
    MakeText("WinTotalCaption", win, "Coins", 44, {240, 70}, {-170, 120}, Look::Ink);
    gm.WinTotalText = MakeText("WinTotalText", win, "0", 56, {360, 80}, {130, 120}, Look::Ink);
    auto& claim = MakeButton("BtnWinClaimNext", win, "Reward 2X", {620, 150}, {0, -230}, Look::Good, 64);
    // Keeps 130 units free on the left for the video icon: on the 620-wide button the text starts
    // at -180 and the icon ends at -182.
    claim.gameObject().transform().Find("Text")->gameObject().transform().Stretch(130, 8, 20, 8);
    MakeEmoji("Video", claim.gameObject(), "🎬", {76, 76}, {-220, 0});
    AddAnimation(claim.gameObject(), PulseClip("ClaimPulse", 1.07f, 0.9f, true), true);
    gm.BtnWinClaimNext = claim;
    // Needs the claim button as an argument, so that button has to be made first.
    gm.rewardsScrollerScript = game_area::BuildRewardsScroller(win, {0, -40}, claim);
    gm.BtnWinNext = MakeButton("BtnWinNext", win, "NEXT", {480, 130}, {0, -440}, Look::Primary, 64);
    // The offer lies over the win screen, as it opens first.
    game_area::BuildAds2xOfferInto(canvas, gm, "", "A short video doubles this level's coins.");
}

void BuildNoLevelsMessage(GameObject& canvas, ConnectGameManager& gm) {
    auto& card = Popup("ConnectNoLevels", canvas, {860, 760}, "No puzzles", Look::Bad);
    gm.NoLevelsMessage = card.transform().parent()->gameObject();
    MakeText("Message", card, "The Dot Connect puzzles could not be read.\nPlease update the game.", 46, {740, 220},
             {0, 60}, Look::Ink);
    auto& home = MakeButton("BtnNoLevelsHome", card, "BACK TO MENU", {560, 150}, {0, -220}, Look::Primary, 56);
    home.onClick.Subscribe([] {
        // The flag is static and so outlives this scene. It is cleared before the load is
        // requested, so the next scene already finds it false.
        GameplayManager::ShouldStartGameplay = false;
        World::Get().LoadScene(BuildIndex(SceneNames::GameArea));
    });
}

} // namespace game::connect_area
