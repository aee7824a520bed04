#pragma once
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/button.hpp"

namespace game {

/// The exit confirmation. Escape (the phone's back key, or closing the window) opens the dialog;
/// a second Escape while it is open, or its confirming button, quits; the cancel button closes it.
/// Put it on an object that stays active, with the dialog as a hidden child.
class ExitMenuHandler : public engine::Component {
public:
    /// The confirming button of the dialog.
    engine::Ref<engine::Button> ExitBtn;
    engine::Ref<engine::Button> CancelBtn;
    engine::Ref<engine::GameObject> ExitDialog;

    /// The active handler of the current scene, or null (then closing the window quits at once).
    static ExitMenuHandler* Current();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnExitYesBtn();
    void ShowDialog(bool show);
    bool DialogShown() const;
};

} // namespace game
