/*
 * Builds a hidden quit confirmation under the given canvas and connects its two buttons to an
 * ExitMenuHandler. The handler gets references to the dialog and both buttons, and the caller gets
 * the enclosing menu object back.
 */
#include "scenes/exit_dialog.hpp"

#include "engine/core/world.hpp"
#include "scenes/ui_factory.hpp"
#include "shell/audio_on_click.hpp"
#include "shell/exit_menu_handler.hpp"

namespace game {
using namespace engine;

GameObject& BuildExitDialog(GameObject& canvas) {
    GameObject* menu = nullptr;
    // The lambda fills the local `menu` by reference, and the return below dereferences it, so
    // Build has to run the lambda before it returns.
    World::Get().Build([&] {
        menu = &GameObject::Create("ExitMenu", canvas);
        menu->transform().Stretch();

        auto& dialog = GameObject::Create("ExitDialog", *menu);
        dialog.transform().Stretch();
        MakeBackdrop("Backdrop", dialog);
        auto& card = MakePanel("Card", dialog, {820, 720}, {0, 0}, Look::Card, 56);
        MakeEmoji("ExitIcon", card.gameObject(), "👋", {130, 130}, {0, 230});
        MakeText("Title", card.gameObject(), "Leaving already?", 76, {740, 110}, {0, 100}, Look::Ink);
        MakeText("Message", card.gameObject(), "Your progress is saved.", 46, {700, 80}, {0, 0}, Look::Ink);
        auto& no = MakeButton("BtnExitNo", card.gameObject(), "STAY", {340, 140}, {-180, -200}, Look::Good, 60);
        auto& yes = MakeButton("BtnExitYes", card.gameObject(), "QUIT", {340, 140}, {180, -200}, Look::Bad, 60);
        no.gameObject().AddComponent<Audio_OnClick>().ClickSoundTypeIs = ClickType::BackBtn;
        yes.gameObject().AddComponent<Audio_OnClick>().ClickSoundTypeIs = ClickType::BackBtn;
        dialog.SetActive(false);

        // The handler sits on the menu, which stays active, and not on the dialog: a component on
        // the hidden dialog would be inactive along with it.
        auto& handler = menu->AddComponent<ExitMenuHandler>();
        handler.ExitBtn = yes;
        handler.CancelBtn = no;
        handler.ExitDialog = dialog;
    });
    return *menu;
}

} // namespace game
