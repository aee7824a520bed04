/*
 * Turns a level's state into what its strip point displays. State and number are stored even when
 * the visual parts are unset, since each part is checked before use.
 */
#include "puzzle/level_point_data_set.hpp"

#include <string>

#include "engine/core/game_object.hpp"

namespace game {

void LevelPointDataSet::SetLevelPointData(LevelPointStateType LevelPointState, int LevelNumber, bool IsGift) {
    myLevelPointState = LevelPointState;
    myLevelNumber = LevelNumber;
    if (LevelNumberText) LevelNumberText->text = std::to_string(LevelNumber);
    // Both markers go off first, so a point reused for another level keeps no marker from its
    // earlier state. Locked then shows neither.
    if (LevelActiveObject) LevelActiveObject->SetActive(false);
    if (LevelDoneObject) LevelDoneObject->SetActive(false);
    if (LevelGiftObject) LevelGiftObject->SetActive(IsGift);
    switch (LevelPointState) {
    case LevelPointStateType::Active:
        if (LevelActiveObject) LevelActiveObject->SetActive(true);
        if (myAnimation) myAnimation->Play();
        break;
    case LevelPointStateType::Completed:
        if (LevelDoneObject) LevelDoneObject->SetActive(true);
        break;
    case LevelPointStateType::Locked:
        break;
    }
}

} // namespace game
