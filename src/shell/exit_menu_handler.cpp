/*
 * Turns Escape and the two dialog buttons into opening, closing or quitting, and remembers the
 * handler enabled last for Current. Whether the dialog is open is read from the dialog object
 * itself, so there is no separate flag to keep in step.
 */
#include "shell/exit_menu_handler.hpp"

#include "engine/core/time.hpp"
#include "engine/ui/input.hpp"

namespace game {
using namespace engine;

namespace {
Ref<ExitMenuHandler> g_current;
}

ExitMenuHandler* ExitMenuHandler::Current() {
    ExitMenuHandler* h = g_current.get();
    return h && h->isActiveAndEnabled() ? h : nullptr;
}

void ExitMenuHandler::Start() {
    Ref<ExitMenuHandler> self(this);
    if (ExitBtn) ExitBtn->onClick.Subscribe([self] {
        if (self) self->OnExitYesBtn();
    });
    if (CancelBtn) CancelBtn->onClick.Subscribe([self] {
        if (self) self->ShowDialog(false);
    });
}

void ExitMenuHandler::OnEnable() { g_current = this; }

void ExitMenuHandler::OnDisable() {
    // Another handler may have registered itself since, for example during a scene change; its
    // entry must stay.
    if (g_current.get() == this) g_current = nullptr;
}

void ExitMenuHandler::Update() {
    if (!Input::GetKeyDown(KeyCode::Escape)) return;
    // Without a dialog object this is false and ShowDialog returns at once, so Escape does
    // nothing.
    if (DialogShown()) OnExitYesBtn();
    else ShowDialog(true);
}

void ExitMenuHandler::OnExitYesBtn() { Application::Quit(); }

void ExitMenuHandler::ShowDialog(bool show) {
    if (!ExitDialog) return;
    ExitDialog->SetActive(show);
    // Drawn above every screen the scene opened since it was built.
    if (show) transform().SetAsLastSibling();
}

bool ExitMenuHandler::DialogShown() const { return ExitDialog && ExitDialog->activeSelf(); }

} // namespace game
