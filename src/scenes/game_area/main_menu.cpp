/*
 * Builds the menu as a tree of widgets and wires part of its clicks. The menu root goes to the
 * gameplay manager first. Each mode button then yields two things: a `PlayModeDataInfo` for the
 * `ModeManager`, and a play button whose click goes to the `MainMenuHandler`. Map, settings and
 * shop get no click handler here; the returned references let the caller connect them and fill the
 * level caption, which starts empty.
 */
#include "scenes/game_area/main_menu.hpp"

#include "engine/render/line_renderer.hpp"
#include "scenes/game_area/mode_buttons.hpp"
#include "scenes/game_area/scene_widgets.hpp"
#include "scenes/screen_banner.hpp"
#include "scenes/ui_factory.hpp"
#include "scenes/video_payout_table.hpp"
#include "puzzle/gameplay_manager.hpp"
#include "puzzle/main_menu_handler.hpp"

namespace game::game_area {
using namespace engine;

const ModeButtonLook& DragModeLook() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid. The fields are filled by position and nearly all are strings, so two swapped values
    // would still compile.
    static const ModeButtonLook look{"Drag", "Sand Drop", "🏖️", Look::Secondary, "^PlayMode_Drag_VideoUnlock",
                                     "PlayModeDragReward", "Play Mode Drag Reward", "^Mode_Drag_LevelIndex"};
    return look;
}

const ModeButtonLook& ConnectModeLook() {
    static const ModeButtonLook look{"Connect", "Dot Connect", "🔴", Look::Accent, "^PlayMode_Connect_VideoUnlock",
                                     "PlayModeConnectReward", "Play Mode Connect Reward", "^Mode_Connect_LevelIndex"};
    return look;
}

MainMenuParts BuildMainMenu(GameObject& safe, GameplayManager& gm) {
    auto& menu = GameObject::Create("MainMenuArea", safe);
    menu.transform().Stretch();
    gm.MainMenuAreaObject = menu;
    MakeText("MenuTitle", menu, "Linkmoji", 170, {1000, 200}, {0, 600}, Look::Primary);
    MakeText("MenuSubtitle", menu, "Link the emoji that belong together", 50, {960, 80}, {0, 460}, Look::Ink);
    auto& show = MakePanel("MenuShowcase", menu, {860, 420}, {0, 150}, Look::Card, 60);
    {
        auto& lineObj = GameObject::Create("ShowcaseLine", show.gameObject());
        lineObj.transform().sizeDelta = {1, 1};
        auto& l = lineObj.AddComponent<LineRenderer>();
        // Both ends stop 30 units short of the picture centres at x -260 and 260, so the line
        // joins the dog to the bone and leaves the second pair unlinked.
        l.SetPosition(0, {-230, 60});
        l.SetPosition(1, {230, -60});
        l.startColor = l.endColor = Look::Secondary;
        l.startWidth = l.endWidth = 14;
        MakeEmoji("ShowcaseLeft", show.gameObject(), "🐶", {170, 170}, {-260, 70});
        MakeEmoji("ShowcaseRight", show.gameObject(), "🦴", {170, 170}, {260, -70});
        MakeEmoji("ShowcaseLeft2", show.gameObject(), "🌧️", {130, 130}, {-260, -100});
        MakeEmoji("ShowcaseRight2", show.gameObject(), "☂️", {130, 130}, {260, 100});
    }
    // The column ends above the bottom strip where the menu's banner goes.
    auto& play = MakeButton("BtnPlayMode_Main", menu, "PLAY", {640, 180}, {0, -160}, Look::Primary, 84);
    auto& menuLevel = MakeText("MenuLevelText", menu, "", 48, {600, 70}, {0, -295}, Look::Ink);
    Button* dragPlay = nullptr;
    Button* connectPlay = nullptr;
    // `dragPlay` is set inside this call and `connectPlay` in the next, so both must run before
    // the click wiring below dereferences the pointers. Centres 150 apart leave 20 between faces
    // 130 high.
    auto& drag = BuildModeButton(menu, DragModeLook(), {-115, -420}, dragPlay);
    auto& connect = BuildModeButton(menu, ConnectModeLook(), {-115, -570}, connectPlay);
    auto& mapButton = MakeButton("BtnLevelMap", menu, "Level Map", {560, 130}, {0, -720}, Look::Good, 58);
    AddScreenBanner(menu);
    auto& settings = MakeButton("BtnSettings", menu, "", {120, 120}, {450, 750}, Look::Card);
    MakeEmoji("Icon", settings.gameObject(), "⚙️", {80, 80});
    auto& shop = MakeButton("BtnShop", menu, "", {120, 120}, {-450, 750}, Look::Card);
    MakeEmoji("Icon", shop.gameObject(), "🛒", {80, 80});
    // Beside the menu, not in it: a level started straight after a reload never shows the menu,
    // and its win still has to ask for the new-mode popup.
    auto& modes = GameObject::Create("ModeManager").AddComponent<ModeManager>();
    VideoPayoutTable::Register(modes);
    // Looks the manager up when called instead of capturing `gm`, so with no instance the call
    // does nothing.
    modes.OpenAnnouncedMode = [] {
        if (auto main = GameplayManager::instance) main->LoadScene_FromModeBtn();
    };
    modes.Drag_PlayMode = drag;
    modes.Connect_PlayMode = connect;
    // The mode buttons go through the main menu's handler.
    auto& menuHandler = menu.AddComponent<MainMenuHandler>();
    OnClick(play, [&menuHandler] { menuHandler.OnBtnPlayMode_Main(); });
    OnClick(*dragPlay, [&menuHandler] { menuHandler.OnBtnPlayMode_Drag(); });
    OnClick(*connectPlay, [&menuHandler] { menuHandler.OnBtnPlayMode_Connect(); });
    // Must follow the member order of `MainMenuParts`: three `Button&` stand in a row there, so a
    // swap would compile and wire the wrong button.
    return {menu, menuLevel, mapButton, settings, shop, modes};
}

} // namespace game::game_area
