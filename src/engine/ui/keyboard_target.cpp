/*
 * Answers focus questions by asking FocusNavigator, so no focus state is kept here.
 */
#include "engine/ui/keyboard_target.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/focus_navigator.hpp"

namespace engine {

bool KeyboardTarget::OwnsPointerTarget(const GameObject& hit) const {
    // Climbs from the hit object through its parents; a hit on this object itself matches at the
    // first step.
    for (const Transform* t = &hit.transform(); t; t = t->parent())
        if (&t->gameObject() == &gameObject()) return true;
    return false;
}

bool KeyboardTarget::hasFocus() const { return FocusNavigator::focused() == &gameObject(); }
bool KeyboardTarget::showsFocus() const { return hasFocus() && FocusNavigator::shown(); }
void KeyboardTarget::TakeFocus() { FocusNavigator::Focus(&gameObject()); }

} // namespace engine
