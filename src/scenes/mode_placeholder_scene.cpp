/*
 * Builds a whole scene in code for a play mode, filling one fixed layout from the title, emoji and
 * message passed in. Camera and canvas come first, then a stretched safe-area object that parents
 * the header, the card and the back button. Both buttons lead to the same place: they clear a
 * static flag, then load the GameArea scene.
 */
#include "scenes/mode_placeholder_scene.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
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

void BuildModePlaceholderScene(const ModePlaceholder& mode) {
    EnsureAppObjects();

    auto& cam = GameObject::Create("Main Camera");
    cam.tag = "MainCamera";
    cam.AddComponent<Camera>().backgroundColor = Look::Background;

    auto& canvas = Canvas::Create("Canvas");
    auto& safe = GameObject::Create("SafeArea", canvas);
    safe.transform().Stretch();
    safe.AddComponent<SafeAreaScript>();

    auto& header = MakePanel("Header", safe, {1000, 170}, {0, 820}, Look::Card, 56);
    // The panel is only a backdrop, so it is kept out of pointer hit testing.
    header.raycastTarget = false;
    MakeText("Title", header.gameObject(), mode.title, 80, {620, 120}, {0, 0}, Look::Primary);
    // With centred coordinates the button spans x -475 to -345, clear of the title, which starts
    // at -310.
    auto& home = MakeButton("BtnHome", header.gameObject(), "", {130, 130}, {-410, 0}, Look::Secondary);
    MakeEmoji("HomeIcon", home.gameObject(), "🏠", {80, 80});
    home.gameObject().AddComponent<Audio_OnClick>().ClickSoundTypeIs = ClickType::BackBtn;
    // Captures nothing, so the handler keeps no reference to mode or to this function's locals
    // after it returns.
    home.onClick.Subscribe([] {
        // Without this a level the player left for this mode would start instead of the menu.
        GameplayManager::ShouldStartGameplay = false;
        World::Get().LoadScene(BuildIndex(SceneNames::GameArea));
    });

    auto& card = MakePanel("Card", safe, {860, 900}, {0, 60}, Look::Card, 64);
    card.raycastTarget = false;
    MakeEmoji("ModeEmoji", card.gameObject(), mode.emoji, {320, 320}, {0, 170});
    auto& message = MakeText("Message", card.gameObject(), mode.message, 50, {740, 260}, {0, -190}, Look::Ink);
    message.fontStyle = FontStyle::Regular;

    auto& back = MakeButton("BtnBackToMenu", safe, "BACK TO MENU", {620, 160}, {0, -620}, Look::Primary, 62);
    back.gameObject().AddComponent<Audio_OnClick>().ClickSoundTypeIs = ClickType::BackBtn;
    back.onClick.Subscribe([] {
        // Without this a level the player left for this mode would start instead of the menu.
        GameplayManager::ShouldStartGameplay = false;
        World::Get().LoadScene(BuildIndex(SceneNames::GameArea));
    });

    // Receives the canvas itself rather than the safe-area object that holds the other widgets.
    BuildExitDialog(canvas);
}

} // namespace game
