#include "scenes/drag_game_area_scene.hpp"

#include "drag_mode/terrain_test_level.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/canvas.hpp"
#include "puzzle/gameplay_manager.hpp"
#include "scenes/app_objects.hpp"
#include "scenes/exit_dialog.hpp"
#include "scenes/ui_factory.hpp"
#include "shell/audio_on_click.hpp"
#include "shell/safe_area_script.hpp"
#include "shell/scene_names.hpp"

namespace game {
using namespace engine;

void BuildDragGameAreaScene() {
    EnsureAppObjects();
    // Until the drag mode's levels land this scene is the ground to carve by hand.
    BuildTerrainTestLevel();

    // Header above the carving area, so its buttons take touches before the ground does.
    auto& canvas = Canvas::Create("HeaderCanvas", 10);
    auto& safe = GameObject::Create("SafeArea", canvas);
    safe.transform().Stretch();
    safe.AddComponent<SafeAreaScript>();
    auto& header = MakePanel("Header", safe, {1000, 160}, {0, 830}, Color(1, 1, 1, 0.9f), 56);
    MakeText("Title", header.gameObject(), "Sand Drop", 72, {560, 110}, {20, 0}, Look::Primary);
    auto& home = MakeButton("BtnHome", header.gameObject(), "", {120, 120}, {-410, 0}, Look::Secondary);
    MakeEmoji("HomeIcon", home.gameObject(), "🏠", {76, 76});
    home.gameObject().AddComponent<Audio_OnClick>().ClickSoundTypeIs = ClickType::BackBtn;
    home.onClick.Subscribe([] {
        // Without this a level the player left for this mode would start instead of the menu.
        GameplayManager::ShouldStartGameplay = false;
        World::Get().LoadScene(BuildIndex(SceneNames::GameArea));
    });
    auto& hint = MakeText("Hint", safe, "Drag your finger through the sand to carve a path", 40, {960, 70}, {0, 700},
                          Color::white());
    hint.raycastTarget = false;

    BuildExitDialog(canvas);
}

} // namespace game
