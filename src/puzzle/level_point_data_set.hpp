#pragma once
#include <cstdint>

#include "engine/anim/animation.hpp"
#include "engine/core/component.hpp"
#include "engine/ui/text.hpp"

namespace game {

enum class LevelPointStateType : std::int32_t { Locked = 0, Active = 1, Completed = 2 };

/// One point of the level header's progress strip.
class LevelPointDataSet : public engine::Component {
public:
    engine::Ref<engine::GameObject> LevelActiveObject, LevelDoneObject, LevelGiftObject;
    engine::Ref<engine::Text> LevelNumberText;
    engine::Ref<engine::Animation> myAnimation;
    LevelPointStateType myLevelPointState = LevelPointStateType::Locked;
    int myLevelNumber = -1;

    /// Shows the point as level LevelNumber in the given state, with the gift marker iff IsGift.
    void SetLevelPointData(LevelPointStateType LevelPointState, int LevelNumber, bool IsGift);
};

} // namespace game
