/*
 * Builds the drag mode's header, tutorial and pause screen, and hands their controls to
 * DragGameManager by storing references in its fields. The buttons get no click logic of their own
 * here beyond the pause button's sound. The one input subscription is the tutorial's, which hides
 * it on a press in the carving area.
 */
#include "scenes/drag_game_area/drag_hud.hpp"

#include "drag_mode/drag_game_manager.hpp"
#include "drag_mode/touch_area.hpp"
#include "scenes/game_area/scene_widgets.hpp"
#include "scenes/screen_banner.hpp"
#include "scenes/ui_factory.hpp"
#include "shell/audio_on_click.hpp"

namespace game::drag_area {
using namespace engine;
using game_area::Keys2;

void BuildDragHeader(GameObject& safe, DragGameManager& dm) {
    auto& header = MakePanel("Header", safe, {1000, 160}, {0, 830}, Color(1, 1, 1, 0.9f), 56);
    auto& pause = MakeButton("PauseBtn", header.gameObject(), "", {120, 120}, {-410, 0}, Look::Secondary);
    MakeEmoji("PauseIcon", pause.gameObject(), "⏸️", {76, 76});
    pause.gameObject().AddComponent<Audio_OnClick>().ClickSoundTypeIs = ClickType::Settings_Pause;
    dm.PauseBtn = pause;
    dm.LevelNumber = MakeText("LevelNumber", header.gameObject(), "LEVEL : 01", 64, {480, 110}, {-40, 0}, Look::Primary);
    auto& cash = MakePanel("CashPanel", header.gameObject(), {260, 110}, {340, 0}, Look::Background, 50);
    MakeEmoji("Coin", cash.gameObject(), "🪙", {70, 70}, {-85, 0});
    auto& cashText = MakeText("HeaderCashText", cash.gameObject(), "0", 52, {170, 90}, {35, 0}, Look::Ink);
    dm.HeaderCashText.emplace_back(&cashText);
}

void BuildDragTutorial(GameObject& canvas, DragGameManager& dm, TouchArea& touch) {
    auto& root = MakeRect("TutorialObject", canvas, {1080, 1920});
    root.transform().Stretch();
    auto& note = MakePanel("TutorialNote", root, {900, 230}, {0, 560}, Color(1, 1, 1, 0.92f), 50);
    // Note and texts let touches through to the carving area below; as raycast targets they would
    // keep a press from the handler that closes the tutorial.
    note.raycastTarget = false;
    MakeText("TutorialText", note.gameObject(), "Drag your finger through the sand to dig a way down", 44, {840, 120},
             {0, 40}, Look::Ink)
        .raycastTarget = false;
    // The other modes play by keyboard too; the sand is dug only by a drawn line, so a keyboard
    // player is told before trying.
    MakeText("PointerOnlyText", note.gameObject(), "Played with a mouse or a finger, not the keys", 38, {840, 60},
             {0, -70}, Look::Ink)
        .raycastTarget = false;
    // The finger sweeps down through the ground under the balls, the way the first cut goes.
    auto& hand = MakeRect("TutorialHand", root, {1, 1}, {0, 200});
    // The clip moves the parent and this offset stays: the picture's top edge lies at -70 + 80 =
    // 10 above the parent's origin, so the fingertip follows the path, not the picture's middle.
    auto& picture = MakeEmoji("Picture", hand, "👆", {160, 160}, {40, -70});
    picture.raycastTarget = false;
    auto clip = std::make_shared<AnimationClip>("HandCarve", true);
    // Down in 1.2 s and back in 0.4 s; the last key equals the first, so a repeat starts without a
    // jump.
    clip->AnchoredPosition("", Keys2{{0, {-60, 240}, Ease::InOutSine}, {1.2f, {60, -200}, Ease::InOutSine}, {1.6f, {-60, 240}}});
    game_area::AddAnimation(hand, clip, true);
    root.SetActive(false);
    dm.TutorialObject = root;
    Ref<GameObject> tutorial = root;
    // The subscription stays after the first press, so later presses run it again, which changes
    // nothing on a hidden overlay.
    touch.onPointerDown.Subscribe([tutorial] {
        if (GameObject* t = tutorial.get()) t->SetActive(false);
    });
}

void BuildDragPauseScreen(GameObject& canvas, DragGameManager& dm) {
    auto& card = game_area::Popup("PauseScreen", canvas, {860, 900}, "Paused");
    // Popup returns the inner card; its parent is the popup's root, and the manager gets that one
    // so that hiding it takes card and banner along.
    dm.PauseScreen = card.transform().parent()->gameObject();
    AddScreenBanner(*dm.PauseScreen);
    dm.PauseScreenResumeBtn = MakeButton("PauseScreenResumeBtn", card, "RESUME", {560, 150}, {0, 130}, Look::Good, 64);
    // The price is read once, here: changing PauseScreenRestartBtnValue later does not by itself
    // alter the caption.
    dm.PauseScreenRestartBtn = MakeButton("PauseScreenRestartBtn", card,
                                          "RESTART  " + std::to_string(dm.PauseScreenRestartBtnValue), {560, 150},
                                          {0, -50}, Look::Secondary, 60);
    MakeEmoji("Coin", dm.PauseScreenRestartBtn->gameObject(), "🪙", {60, 60}, {215, 0});
    dm.PauseScreenHomeBtn = MakeButton("PauseScreenHomeBtn", card, "HOME", {560, 150}, {0, -230}, Look::Primary, 64);
}

} // namespace game::drag_area
