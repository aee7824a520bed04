#include "puzzle/styles/emoji_match_area_script.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/pointer_event_data.hpp"
#include "puzzle/gameplay_manager.hpp"
#include "puzzle/styles/emoji_match_button_data.hpp"
#include "puzzle/touch_input_manager.hpp"

namespace game {
using engine::GameObject;

EmojiMatchAreaScript::EmojiMatchAreaScript() { engine::Component::HandlePointer(engine::PointerEnter | engine::PointerExit); }

void EmojiMatchAreaScript::OnPointerExit(engine::PointerEventData&) {
    if (m_judgedThisVisit) {
        m_judgedThisVisit = false;
        return;
    }
    // Only a card being carried is judged; a mouse merely passing over the board drops nothing.
    GameObject* held = engine::EventSystem::pointer().pointerPress.get();
    if (held && held->GetComponent<EmojiMatchButtonData>()) CheckDrop(false);
}

void EmojiMatchAreaScript::CheckDrop(bool lifted) {
    auto tim = TouchInputManager::instance;
    auto gm = GameplayManager::instance;
    if (!tim || !gm || !gm->GameInProgress || tim->InHandEmojiMatchButtonId == -1 || !AreaCanCheck) return;
    if (lifted) m_judgedThisVisit = true;
    // The in-hand id is only cleared when a card is used up.
    gm->MatchCallMatch(tim->InHandEmojiMatchButtonId == myAreaId, myAreaId);
}

} // namespace game
