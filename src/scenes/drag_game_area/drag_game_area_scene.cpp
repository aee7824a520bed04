/*
 * Assembles the sand-carving scene inside one World build, wiring objects together as it makes
 * them. The order carries the data: the camera's theme goes to the level builder, the touch area
 * to the cutter, the tutorial and the keyboard note, and the one DragGameManager collects levels,
 * play group and HUD parts. Code that reads a manager field therefore has to run after the builder
 * that fills it.
 */
#include "scenes/drag_game_area/drag_game_area_scene.hpp"

#include "drag_mode/camera_controller.hpp"
#include "drag_mode/cutter.hpp"
#include "drag_mode/drag_game_manager.hpp"
#include "drag_mode/drag_level.hpp"
#include "drag_mode/drag_level_builder.hpp"
#include "drag_mode/game_manager.hpp"
#include "drag_mode/level_manager.hpp"
#include "drag_mode/level_theme.hpp"
#include "drag_mode/touch_area.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "scenes/app_objects.hpp"
#include "scenes/drag_game_area/drag_end_screens.hpp"
#include "scenes/drag_game_area/drag_hud.hpp"
#include "scenes/drag_game_area/pointer_only_note.hpp"
#include "scenes/exit_dialog.hpp"
#include "scenes/video_payout_table.hpp"
#include "shell/safe_area_script.hpp"

namespace game {
using namespace engine;

namespace {

// The lists differ in length: five sand colours against four for walls and four for backgrounds.
// Index 4 fits sandColors alone, so an index picked for one list need not be valid for another.
LevelTheme& AddTheme(GameObject& camera, Camera& cam) {
    auto& theme = camera.AddComponent<LevelTheme>();
    theme.sandColors = {Color::Bytes(236, 199, 134), Color::Bytes(240, 176, 120), Color::Bytes(214, 190, 150),
                        Color::Bytes(229, 168, 150), Color::Bytes(200, 214, 140)};
    theme.wallColors = {Color::Bytes(121, 85, 61), Color::Bytes(92, 107, 140), Color::Bytes(112, 86, 140),
                        Color::Bytes(70, 120, 110)};
    // Cool skies behind warm sand, so the ground always stands out.
    theme.bgColors = {Color::Bytes(120, 178, 214), Color::Bytes(110, 190, 196), Color::Bytes(150, 160, 220),
                      Color::Bytes(96, 150, 200)};
    theme.mainCamera = cam;
    return theme;
}

} // namespace

void BuildDragGameAreaScene() {
    EnsureAppObjects();
    World::Get().Build([] {
        GameObject& camera = GameObject::Create("Main Camera");
        camera.tag = "MainCamera";
        camera.transform().SetPosition({0, 0, -10});
        auto& cam = camera.AddComponent<Camera>();
        cam.orthographicSize = 5;
        camera.AddComponent<CameraController>().offset = 1;
        LevelTheme& theme = AddTheme(camera, cam);

        GameObject& canvas = Canvas::Create("GameCanvas");
        GameObject& touch = GameObject::Create("InputButton", canvas);
        touch.transform().Stretch();
        // The clear image draws nothing but gives the stretched object a surface for touches
        // across the canvas.
        touch.AddComponent<Image>().color = Color::clear();
        auto& area = touch.AddComponent<TouchArea>();

        GameObject& managers = GameObject::Create("DragGameManager");
        auto& dm = managers.AddComponent<DragGameManager>();
        VideoPayoutTable::Register(dm);
        managers.AddComponent<GameManager>();

        GameObject& levels = GameObject::Create("Levels");
        DragLevelBuilder builder(levels, canvas, &theme);
        const DragLevel::LoadResult content = DragLevel::LoadAll("drag_levels");
        // A load error is logged and does not stop the build: the levels that did load are still
        // built below, and with none LevelObjects gains nothing.
        for (const std::string& e : content.errors) Log::Error(e);
        for (size_t i = 0; i < content.levels.size(); ++i)
            dm.LevelObjects.emplace_back(&builder.Build(content.levels[i], int(i)));

        // Made visible once the level is chosen, so the region manager finds that level's ground.
        GameObject& play = GameObject::Create("GamePlay");
        play.SetActive(false);
        dm.ToEnableObject = play;
        GameObject& tool = GameObject::Create("Cutter", play);
        auto& cutter = tool.AddComponent<Cutter>();
        cutter.radius = 0.35f;
        // The touch area lives under GameCanvas, outside the inactive GamePlay group, so switching
        // that group off or on leaves it alone.
        cutter.inputButton = &area;
        auto& cut = tool.AddComponent<AudioSource>();
        // Otherwise the cut sound would start by itself when GamePlay is switched on.
        cut.playOnAwake = false;
        cut.clip = AudioClip::Load("CutSound");
        cutter.CutSound = cut;
        GameObject& manager = GameObject::Create("LevelManager", play);
        manager.AddComponent<LevelManager>().player = &cutter;

        // Header and screens over the carving area, so their buttons take touches first.
        GameObject& hud = Canvas::Create("HeaderCanvas", 10);
        // Header, tutorial and note go under the safe area, while the pause screen, offer, end
        // screens and exit dialog hang on the canvas itself and can cover it whole.
        GameObject& safe = GameObject::Create("SafeArea", hud);
        safe.transform().Stretch();
        safe.AddComponent<SafeAreaScript>();
        drag_area::BuildDragHeader(safe, dm);
        drag_area::BuildDragTutorial(safe, dm, area);
        // Has to follow BuildDragTutorial, which sets TutorialObject: with an empty reference the
        // note could not tell that the introduction is up and would show along with it.
        drag_area::BuildPointerOnlyNote(safe, touch, dm.TutorialObject.get());
        drag_area::BuildDragPauseScreen(hud, dm);
        drag_area::BuildDragAds2xPopup(hud, dm);
        drag_area::BuildDragEndScreens(hud, dm);
        BuildExitDialog(hud);
    });
}

} // namespace game
