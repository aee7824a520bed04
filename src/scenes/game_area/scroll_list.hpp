#pragma once
#include "engine/core/component.hpp"

namespace game::game_area {

/// A vertical list that the player scrolls by dragging: it stacks the children of `content`
/// from the top of its own rectangle, `rowHeight` + `spacing` apart, and keeps the drag offset
/// inside the list. A drag that starts on a row's button scrolls too (and that button's click
/// is dropped). The screen draws covers over what lies beyond the rectangle. A row that takes
/// the keyboard's focus is scrolled into view with a part of its neighbours.
class ScrollList : public engine::Component {
public:
    ScrollList();
    engine::Ref<engine::GameObject> content;
    float rowHeight = 240; ///< layout units
    float spacing = 24;    ///< layout units
    /// How far the list is scrolled, from 0 (first row at the top) to MaxOffset().
    float offset = 0;

    float MaxOffset() const;
    void ScrollBy(float dy);

    void LateUpdate() override;
    void OnDrag(engine::PointerEventData&) override;

private:
    void KeepFocusedRowInView();
};

} // namespace game::game_area
