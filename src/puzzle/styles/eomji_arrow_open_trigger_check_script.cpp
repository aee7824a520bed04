/*
 * Keeps the set of tile bodies touching a detection line and tells the line's own button whether
 * its front is free. Enter and exit events update the set, then Apply passes on the result.
 */
#include "puzzle/styles/eomji_arrow_open_trigger_check_script.hpp"

#include "engine/core/game_object.hpp"
#include "engine/physics/collider2d.hpp"
#include "puzzle/styles/emoji_arrow_open_button_data.hpp"

namespace game {

void EomjiArrowOpenTriggerCheckScript::OnDisable() {
    // The line's contacts end with it; switched on again it hears every body afresh.
    m_touching.clear();
}

void EomjiArrowOpenTriggerCheckScript::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().tag != ArrowOpen_DetorObject) return;
    m_touching.insert(other.id());
    Apply();
}

void EomjiArrowOpenTriggerCheckScript::OnTriggerExit2D(engine::Collider2D& other) {
    if (other.gameObject().tag != ArrowOpen_DetorObject) return;
    // Erasing an id that OnDisable has already cleared does nothing, so a late exit does no harm.
    m_touching.erase(other.id());
    Apply();
}

void EomjiArrowOpenTriggerCheckScript::Apply() {
    if (!myButtonData) return;
    if (m_touching.empty()) myButtonData->FrontClear();
    else myButtonData->FrontObstructed();
}

} // namespace game
