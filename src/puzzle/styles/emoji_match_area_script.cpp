#include "puzzle/styles/emoji_match_area_script.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/pointer_event_data.hpp"
#include "puzzle/gameplay_manager.hpp"
#include "puzzle/touch_input_manager.hpp"

namespace game {

// Pressed itself, the area hears the finger lifted over it: after a wrong drop the card is still
// in hand, and a finger let go over its own area places it.
EmojiMatchAreaScript::EmojiMatchAreaScript() { HandlePointer(engine::PointerDown | engine::PointerUp); }

void EmojiMatchAreaScript::OnPointerUp(engine::PointerEventData& e) { JudgeDropAt(e.position); }

void EmojiMatchAreaScript::JudgeDropAt(engine::Vector2 screenPoint) {
    for (engine::Graphic* g : engine::EventSystem::RaycastAll(screenPoint))
        if (auto* area = g->gameObject().GetComponent<EmojiMatchAreaScript>(); area && area->isActiveAndEnabled()) {
            area->CheckDrop();
            return;
        }
}

void EmojiMatchAreaScript::CheckDrop() {
    auto tim = TouchInputManager::instance;
    auto gm = GameplayManager::instance;
    if (!tim || !gm || !gm->GameInProgress || tim->InHandEmojiMatchButtonId == -1 || !AreaCanCheck) return;
    // The in-hand id is only cleared when a card is used up.
    gm->MatchCallMatch(tim->InHandEmojiMatchButtonId == myAreaId, myAreaId);
}

} // namespace game
