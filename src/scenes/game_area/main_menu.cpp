#include "scenes/game_area/main_menu.hpp"

#include "engine/render/line_renderer.hpp"
#include "scenes/game_area/scene_widgets.hpp"
#include "scenes/ui_factory.hpp"
#include "shell/main_menu_handler.hpp"

namespace game::game_area {
using namespace engine;

MainMenuParts BuildMainMenu(GameObject& safe, GameplayManager& gm) {
    auto& menu = GameObject::Create("MainMenuArea", safe);
    menu.transform().Stretch();
    gm.MainMenuAreaObject = menu;
    MakeText("MenuTitle", menu, "Linkmoji", 170, {1000, 220}, {0, 600}, Look::Primary);
    MakeText("MenuSubtitle", menu, "Link the emoji that belong together", 50, {960, 80}, {0, 460}, Look::Ink);
    auto& show = MakePanel("MenuShowcase", menu, {860, 420}, {0, 150}, Look::Card, 60);
    {
        auto& lineObj = GameObject::Create("ShowcaseLine", show.gameObject());
        lineObj.transform().sizeDelta = {1, 1};
        auto& l = lineObj.AddComponent<LineRenderer>();
        l.SetPosition(0, {-230, 60});
        l.SetPosition(1, {230, -60});
        l.startColor = l.endColor = Look::Secondary;
        l.startWidth = l.endWidth = 14;
        MakeEmoji("ShowcaseLeft", show.gameObject(), "🐶", {170, 170}, {-260, 70});
        MakeEmoji("ShowcaseRight", show.gameObject(), "🦴", {170, 170}, {260, -70});
        MakeEmoji("ShowcaseLeft2", show.gameObject(), "🌧️", {130, 130}, {-260, -100});
        MakeEmoji("ShowcaseRight2", show.gameObject(), "☂️", {130, 130}, {260, 100});
    }
    auto& play = MakeButton("BtnPlayMode_Main", menu, "PLAY", {640, 180}, {0, -200}, Look::Primary, 84);
    auto& menuLevel = MakeText("MenuLevelText", menu, "", 48, {600, 70}, {0, -335}, Look::Ink);
    MakeButton("BtnPlayMode_Drag", menu, "Sand Drop", {560, 130}, {0, -470}, Look::Secondary, 58);
    MakeButton("BtnPlayMode_Connect", menu, "Dot Connect", {560, 130}, {0, -625}, Look::Accent, 58);
    auto& mapButton = MakeButton("BtnLevelMap", menu, "Level Map", {560, 130}, {0, -780}, Look::Good, 58);
    auto& settings = MakeButton("BtnSettings", menu, "", {120, 120}, {450, 770}, Look::Card);
    MakeEmoji("Icon", settings.gameObject(), "⚙️", {80, 80});
    // The mode buttons go through the main menu's handler.
    auto& menuHandler = menu.AddComponent<MainMenuHandler>();
    OnClick(play, [&menuHandler] { menuHandler.OnBtnPlayMode_Main(); });
    OnClick(*GameObject::FindAnywhere("BtnPlayMode_Drag")->GetComponent<Button>(), [&menuHandler] { menuHandler.OnBtnPlayMode_Drag(); });
    OnClick(*GameObject::FindAnywhere("BtnPlayMode_Connect")->GetComponent<Button>(),
            [&menuHandler] { menuHandler.OnBtnPlayMode_Connect(); });
    return {menu, menuLevel, mapButton, settings};
}

} // namespace game::game_area
