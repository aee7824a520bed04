/*
 * Displays one map point by hiding its visuals and then turning on those of the requested state.
 * Because each call starts from that reset, a point can be set twice in a row and only the last
 * state stays visible.
 */
#include "puzzle/map_level_point_data_set.hpp"

#include <string>

#include "engine/core/game_object.hpp"

namespace game {
using namespace engine;

namespace {
void Show(const Ref<GameObject>& o, bool on) {
    if (o) o->SetActive(on);
}
} // namespace

void MapLevelPointDataSet::SetMapLevelPointData(MapLevelPointStateType MapLevelPointState, int MapLevelNumber,
                                                int EmojiShowCaseIndex) {
    myMapLevelPointState = MapLevelPointState;
    myMapLevelNumber = MapLevelNumber;
    if (MapLevelNumberText) MapLevelNumberText->text = std::to_string(MapLevelNumber);
    Show(MapLevelLocked, false);
    Show(MapLevelActiveObject, false);
    Show(MapLevelCompletedObject, false);
    // The number's text is written in every state, but only Locked and Active bring its object
    // back; Completed and EmojiShow leave it hidden.
    if (MapLevelNumberText) MapLevelNumberText->gameObject().SetActive(false);
    for (auto& o : EmojiShowObjects) Show(o, false);
    switch (MapLevelPointState) {
    case MapLevelPointStateType::Locked:
        Show(MapLevelLocked, true);
        if (MapLevelNumberText) MapLevelNumberText->gameObject().SetActive(true);
        break;
    case MapLevelPointStateType::Active:
        Show(MapLevelActiveObject, true);
        if (MapLevelNumberText) MapLevelNumberText->gameObject().SetActive(true);
        if (EmojiShowCaseAnim) EmojiShowCaseAnim->Play();
        break;
    case MapLevelPointStateType::Completed:
        Show(MapLevelCompletedObject, true);
        break;
    // The index wraps round the list: with 5 objects, index 7 shows object 2. The empty check also
    // keeps the modulo from dividing by zero.
    case MapLevelPointStateType::EmojiShow:
        // A negative index (the plain calls pass -1) picks no show object.
        if (!EmojiShowObjects.empty() && EmojiShowCaseIndex >= 0)
            Show(EmojiShowObjects[size_t(EmojiShowCaseIndex) % EmojiShowObjects.size()], true);
        break;
    }
}

} // namespace game
