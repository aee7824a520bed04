#pragma once
#include <cstdint>
#include <vector>

#include "engine/anim/animation.hpp"
#include "engine/core/component.hpp"
#include "engine/ui/text.hpp"

namespace game {

enum class MapLevelPointStateType : std::int32_t { Locked = 0, Active = 1, Completed = 2, EmojiShow = 3 };

/// One point of the level map: a level number every five levels, or a show-case emoji.
class MapLevelPointDataSet : public engine::Component {
public:
    engine::Ref<engine::GameObject> MapLevelLocked, MapLevelActiveObject, MapLevelCompletedObject;
    engine::Ref<engine::Text> MapLevelNumberText;
    std::vector<engine::Ref<engine::GameObject>> EmojiShowObjects;
    engine::Ref<engine::Animation> EmojiShowCaseAnim;
    MapLevelPointStateType myMapLevelPointState = MapLevelPointStateType::Locked;
    int myMapLevelNumber = -1;

    /// Shows the point in the given state; EmojiShow shows EmojiShowObjects[EmojiShowCaseIndex
    /// mod count] and nothing else.
    void SetMapLevelPointData(MapLevelPointStateType MapLevelPointState, int MapLevelNumber, int EmojiShowCaseIndex);
};

} // namespace game
