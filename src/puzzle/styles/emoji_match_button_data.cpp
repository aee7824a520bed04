/*
 * Lets the pointer carry a card and has it judged where it is let go. A press stops the glide and
 * puts the card's id in the touch manager's hand, a drag moves the card, and a release restarts
 * the glide and passes the release point to the drop areas. LateUpdate pulls an unused card that
 * is not held toward IniPosition, so code that moves a card for good must change IniPosition too.
 */
#include "puzzle/styles/emoji_match_button_data.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/pointer_event_data.hpp"
#include "puzzle/emoji_button_spawner_manager.hpp"
#include "puzzle/styles/emoji_match_area_script.hpp"
#include "puzzle/touch_input_manager.hpp"

namespace game {
using namespace engine;

namespace {
void MuteBoxArea(bool muted) {
    if (auto s = EmojiButtonSpawnerManager::instance; s && s->BoxMatchStyleArea) s->BoxMatchStyleArea->AreaCanCheck = !muted;
}
} // namespace

EmojiMatchButtonData::EmojiMatchButtonData() { HandlePointer(PointerDown | PointerDrag | PointerUp); }

void EmojiMatchButtonData::OnEnable() { CanLerp = true; }

void EmojiMatchButtonData::Start() {
    IniPosition = transform().position();
    IsUsed = false;
}

void EmojiMatchButtonData::LateUpdate() {
    if (IsUsed || !CanLerp) return;
    // The step is a share of the distance left, so the card slows near home: with GoBackTime 5 and
    // a frame of 0.02 s it covers a tenth of what remains. The clamp keeps a long frame from
    // overshooting.
    const float t = std::clamp(GoBackTime * Time::deltaTime, 0.0f, 1.0f);
    const Vector3 p = transform().position();
    transform().SetPosition(p + (IniPosition - p) * t);
}

void EmojiMatchButtonData::OnPointerDown(PointerEventData& e) {
    MuteBoxArea(true);
    // The pointer must see the drop area under the card.
    if (myShowImage) myShowImage->raycastTarget = false;
    CanLerp = false;
    transform().SetPosition({e.position.x, e.position.y, 0});
    if (auto tim = TouchInputManager::instance) tim->ChangeInHandMatchId(myId);
    if (auto s = EmojiButtonSpawnerManager::instance) s->TurnOffAllTutorials();
}

void EmojiMatchButtonData::OnDrag(PointerEventData& e) { transform().SetPosition({e.position.x, e.position.y, 0}); }

void EmojiMatchButtonData::OnPointerUp(PointerEventData& e) {
    // This must come before the judging below: CheckDrop returns early while AreaCanCheck is
    // false, so a right drop on the box would be ignored.
    MuteBoxArea(false);
    if (myShowImage) myShowImage->raycastTarget = true;
    CanLerp = true;
    // The drop: the area under the finger as it lets go judges the card, and only that one.
    EmojiMatchAreaScript::JudgeDropAt(e.position);
}

} // namespace game
