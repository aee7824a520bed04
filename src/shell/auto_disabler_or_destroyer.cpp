#include "shell/auto_disabler_or_destroyer.hpp"

#include "engine/core/game_object.hpp"

namespace game {

void AutoDisablerOrDestroyer::OnEnable() {
    // A notice shown again before the first delay ran out starts its delay anew.
    CancelInvoke("AutoCheckProcess");
    Invoke("AutoCheckProcess", DelayToCheck, [this] { AutoCheckProcess(); });
}

void AutoDisablerOrDestroyer::AutoCheckProcess() {
    if (IsToDestroy) engine::GameObject::Destroy(&gameObject());
    else gameObject().SetActive(false);
}

} // namespace game
