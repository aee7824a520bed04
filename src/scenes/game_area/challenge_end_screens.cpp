/*
 * Builds a challenge's end and pause screens once, hidden celebrations included, and wires them to
 * the manager. Each builder creates its objects under the canvas and stores the ones the game
 * needs in the manager's shared UI references, or in the manager itself for the level number and
 * the rewards scroller. Apart from the claim label, which the scroller is given, the texts set
 * here are starting values or fixed captions. No click handlers are attached here; the buttons are
 * only stored.
 */
#include "scenes/game_area/challenge_end_screens.hpp"

#include "engine/anim/particle_burst.hpp"
#include "engine/ui/image.hpp"
#include "scenes/game_area/ads2x_offer.hpp"
#include "scenes/game_area/end_screens.hpp"
#include "scenes/game_area/scene_widgets.hpp"
#include "scenes/screen_banner.hpp"
#include "scenes/settings_screen.hpp"
#include "scenes/ui_factory.hpp"

namespace game::game_area {
using namespace engine;

namespace {

// Everything made here starts inactive. The blocker is a fully clear image stretched over the
// canvas, so it can take touches without being seen.
void BuildCelebrations(GameObject& canvas, ChallangeGameplayUiRefrecnces& ui) {
    auto& blocker = GameObject::Create("ChallangeScreenBlokcer", canvas);
    blocker.transform().Stretch();
    blocker.AddComponent<Image>().color = Color::clear();
    blocker.SetActive(false);
    ui.ScreenBlokcer = blocker;
    const char* celebrations[] = {"🏆", "🎊"};
    for (int i = 0; i < 2; ++i) {
        auto& c = MakeEmoji("ChallangeWinConfetti" + std::to_string(i), canvas, celebrations[i], {360, 360}, {0, 300});
        auto& burst = c.gameObject().AddComponent<ParticleBurst>();
        burst.count = 160;
        burst.spread = 75;
        burst.emitHalfSize = {220, 40};
        c.gameObject().SetActive(false);
        ui.WinConfettieObjects.push_back(c.gameObject());
    }
    auto& lose = MakeEmoji("ChallangeLoseConfetti0", canvas, "🤔", {300, 300}, {0, 300});
    lose.gameObject().SetActive(false);
    ui.LoseConfettieObjects.push_back(lose.gameObject());
}


void BuildWinScreen(GameObject& canvas, ChallangeGameplayManager& cgm) {
    auto& ui = cgm.AllChallangeGameplayUiRefrences;
    auto& win = Popup("ChallangeWinScreen", canvas, {900, 1240}, "Challenge won!", Look::Good);
    // Popup returns the card, but the object to show and hide is its parent, which holds the whole
    // screen. The banner is attached to that parent too.
    ui.WinScreen = win.transform().parent()->gameObject();
    AddScreenBanner(*ui.WinScreen);
    cgm.WinScreenLevelNumberText =
        MakeText("ChallangeWinScreenLevelNumberText", win, "LEVEL 01", 56, {700, 80}, {0, 400}, Look::Ink);
    MakeEmoji("WinCoin", win, "🪙", {150, 150}, {-150, 250});
    ui.WinSolvedCorrectText =
        MakeText("ChallangeWinSolvedCorrectText", win, "0", 110, {320, 140}, {90, 250}, Look::Primary);
    MakeText("WinTotalCaption", win, "Coins", 44, {240, 70}, {-170, 120}, Look::Ink);
    ui.WinTotalText = MakeText("ChallangeWinTotalText", win, "0", 56, {360, 80}, {130, 120}, Look::Ink);
    auto& claim = MakeButton("BtnChallangeWinClaimNext", win, "Reward 2X", {620, 150}, {0, -230}, Look::Good, 64);
    // Insets the label by 130 on the left to clear the video icon. The button's left edge is at
    // -310, so the text starts at -180, just past the icon's right edge at -220 + 38 = -182. This
    // relies on the button having a child named "Text".
    claim.gameObject().transform().Find("Text")->gameObject().transform().Stretch(130, 8, 20, 8);
    MakeEmoji("Video", claim.gameObject(), "🎬", {76, 76}, {-220, 0});
    AddAnimation(claim.gameObject(), PulseClip("ClaimPulse", 1.07f, 0.9f, true), true);
    ui.BtnWinClaimNext = claim;
    // Needs the claim button to exist already, because the scroller keeps that button's label to
    // show the multiplier.
    cgm.rewardsScrollerScript = BuildRewardsScroller(win, {0, -40}, claim);
    ui.BtnWinNext = MakeButton("BtnChallangeWinNext", win, "NEXT", {480, 130}, {0, -440}, Look::Primary, 64);
}

void BuildLoseScreen(GameObject& canvas, ChallangeGameplayUiRefrecnces& ui) {
    auto& lose = Popup("ChallangeLoseScreen", canvas, {880, 980}, "Not quite!", Look::Bad);
    ui.LoseScreen = lose.transform().parent()->gameObject();
    AddScreenBanner(*ui.LoseScreen);
    MakeText("LoseMessage", lose, "Some chains were linked wrongly.\nThe red lines show where.", 48, {760, 200},
             {0, 200}, Look::Ink);
    ui.LoseSolvedCorrectText =
        MakeText("ChallangeLoseSolvedCorrectText", lose, "0", 60, {300, 90}, {0, 40}, Look::Primary);
    ui.LoseTotalText = MakeText("ChallangeLoseTotalText", lose, "0", 44, {360, 70}, {0, -50}, Look::Ink);
    ui.BtnLoseNext = MakeButton("BtnChallangeLoseNext", lose, "MENU", {560, 150}, {0, -200}, Look::Primary, 64);
    // The button's own label is left empty; the icon and caption are separate children so each can
    // be placed.
    ui.BtnLoseSkip = MakeButton("BtnChallangeLoseSkip", lose, "", {560, 130}, {0, -370}, Look::Secondary, 54);
    MakeEmoji("Video", ui.BtnLoseSkip->gameObject(), "🎬", {66, 66}, {-200, 0});
    MakeText("Caption", ui.BtnLoseSkip->gameObject(), "SKIP", 54, {300, 90}, {30, 0}, Color::white());
}

void BuildPauseScreen(GameObject& canvas, ChallangeGameplayUiRefrecnces& ui) {
    auto& card = Popup("ChallangePauseScreen", canvas, {860, 1460}, "Paused");
    ui.PauseScreen = card.transform().parent()->gameObject();
    AddScreenBanner(*ui.PauseScreen);
    ui.PauseScreenResumeBtn =
        MakeButton("ChallangePauseScreenResumeBtn", card, "RESUME", {560, 150}, {0, 420}, Look::Good, 64);
    ui.PauseScreenRestartBtn =
        MakeButton("ChallangePauseScreenRestartBtn", card, "", {560, 150}, {0, 240}, Look::Secondary, 60);
    MakeText("Caption", ui.PauseScreenRestartBtn->gameObject(), "RESTART", 60, {300, 100}, {-60, 0}, Color::white());
    MakeEmoji("Coin", ui.PauseScreenRestartBtn->gameObject(), "🪙", {56, 56}, {130, 0});
    // The price is turned into text once, here. PauseScreenRestartBtnValue must hold its final
    // value before this runs, as a later change would not reach the label.
    MakeText("Cost", ui.PauseScreenRestartBtn->gameObject(), std::to_string(ui.PauseScreenRestartBtnValue), 50,
             {100, 80}, {210, 0}, Color::white());
    ui.PauseScreenHomeBtn =
        MakeButton("ChallangePauseScreenHomeBtn", card, "HOME", {560, 150}, {0, 60}, Look::Primary, 64);
    AddSoundToggles(card).transform().SetAnchoredPosition({0, -350});
}

} // namespace

void BuildChallengeEndScreens(GameObject& canvas, ChallangeGameplayManager& cgm) {
    auto& ui = cgm.AllChallangeGameplayUiRefrences;
    // The blocker and celebrations are created first, so the offer and the screens that follow are
    // later siblings and draw over them.
    BuildCelebrations(canvas, ui);
    BuildAds2xOfferInto(canvas, cgm, "Challange", "A short video doubles this challenge's coins.");
    BuildWinScreen(canvas, cgm);
    BuildLoseScreen(canvas, ui);
    BuildPauseScreen(canvas, ui);
}

} // namespace game::game_area
