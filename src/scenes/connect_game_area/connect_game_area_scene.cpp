/*
 * Builds the connect mode's scene: camera, canvas, a safe area with header, hint and play area,
 * then the overlay screens on the canvas. The manager component is made early, because the
 * builders after it store the objects they make in its fields. The board itself is not built here;
 * the manager gets a function that makes it under a given parent. The play area is left switched
 * off, and the manager holds the reference needed to switch it on.
 */
#include "scenes/connect_game_area/connect_game_area_scene.hpp"

#include "connect_mode/connect_game_manager.hpp"
#include "connect_mode/g3_board_manager.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/canvas.hpp"
#include "scenes/app_objects.hpp"
#include "scenes/connect_game_area/connect_board.hpp"
#include "scenes/connect_game_area/connect_screens.hpp"
#include "scenes/exit_dialog.hpp"
#include "scenes/ui_factory.hpp"
#include "scenes/video_payout_table.hpp"
#include "shell/audio_on_click.hpp"
#include "shell/safe_area_script.hpp"

namespace game {
using namespace engine;
using namespace connect_area;

namespace {

void BuildHeader(GameObject& safe, ConnectGameManager& gm) {
    // The three groups lie side by side: the pause button ends at -345, the titles span -270 to
    // 150 and the coin pill starts at 170.
    auto& header = MakePanel("Header", safe, {1000, 170}, {0, 820}, Look::Card, 56);
    header.raycastTarget = false;
    auto& pause = MakeButton("PauseBtn", header.gameObject(), "", {130, 130}, {-410, 0}, Look::Secondary);
    MakeEmoji("PauseIcon", pause.gameObject(), "⏸️", {76, 76});
    pause.gameObject().AddComponent<Audio_OnClick>().ClickSoundTypeIs = ClickType::BackBtn;
    gm.PauseBtn = pause;
    MakeText("Title", header.gameObject(), "Dot Connect", 44, {400, 60}, {-60, 40}, Look::Primary);
    gm.LevelNumber = MakeText("LevelNumber", header.gameObject(), "LEVEL : 01", 60, {420, 80}, {-60, -32}, Look::Ink);
    auto& pill = MakePanel("CoinPill", header.gameObject(), {300, 96}, {320, 0}, Look::Background, 48);
    pill.raycastTarget = false;
    MakeEmoji("Coin", pill.gameObject(), "🪙", {66, 66}, {-105, 0});
    gm.HeaderCashText.push_back(MakeText("HeaderCashText", pill.gameObject(), "0", 52, {200, 76}, {30, 0}, Look::Ink));
}

} // namespace

void BuildConnectGameAreaScene() {
    EnsureAppObjects();

    auto& cam = GameObject::Create("Main Camera");
    cam.tag = "MainCamera";
    cam.AddComponent<Camera>().backgroundColor = Look::Background;

    auto& canvas = Canvas::Create("Canvas");
    auto& safe = GameObject::Create("SafeArea", canvas);
    safe.transform().Stretch();
    safe.AddComponent<SafeAreaScript>();

    auto& managerObject = GameObject::Create("ConnectGameManager", safe);
    auto& gm = managerObject.AddComponent<ConnectGameManager>();
    VideoPayoutTable::Register(gm);
    BuildHeader(safe, gm);

    auto& hint = MakeText("Hint", safe, "Join each pair of faces and fill every square", 40, {960, 70}, {0, 650}, Look::Ink);
    hint.fontStyle = FontStyle::Regular;

    auto& play = MakeRect("GameArea", safe, {1080, 1200}, {0, 0});
    gm.ToEnableObject = play;
    // The 990-unit board spans 535 down to -455, between the hint, which ends at 615, and the
    // SOLVE button, which starts at -525.
    auto& content = MakeRect("content", play, {kBoardOnScreen, kBoardOnScreen}, {0, 40});
    gm.content = content;

    auto& solve = MakeButton("SolveBtn", play, "SOLVE", {520, 150}, {0, -600}, Look::Accent, 60);
    // The caption starts 120 from the button's left edge, at -140, just clear of the video icon,
    // which ends at -142.
    solve.gameObject().transform().Find("Text")->gameObject().transform().Stretch(120, 8, 20, 8);
    MakeEmoji("Video", solve.gameObject(), "🎬", {76, 76}, {-180, 0});
    // Has the same position as the SOLVE button, so only one of the two should be visible at a
    // time; this one starts hidden.
    auto& solving = MakeText("SolvingText", play, "Solving...", 60, {600, 120}, {0, -600}, Look::Accent);
    solving.gameObject().SetActive(false);
    BoardLinks links{solve.gameObject(), solving.gameObject()};
    // The links are captured by value because the function can be called after this builder has
    // returned, when a reference to the local would dangle.
    gm.GameBoardBase = [links](GameObject& parent) -> GameObject& { return MakeConnectBoard(parent, links); };
    // The board does not exist yet, so each press looks it up by name, which has to match the name
    // MakeConnectBoard gives it. With no board found, or no view on it, the press does nothing.
    solve.onClick.Subscribe([] {
        if (auto* box = GameObject::Find("gameBox"))
            if (auto* view = box->GetComponent<G3BoardManager>()) view->OnClickPrompted();
    });
    play.SetActive(false);

    // These are added to the canvas after the safe area, so they are drawn over the game.
    BuildPauseScreen(canvas, gm);
    BuildWinScreens(canvas, gm);
    BuildNoLevelsMessage(canvas, gm);
    BuildExitDialog(canvas);
}

} // namespace game
