/*
 * Scrolls a column of equal-height rows by dragging. Drags change the offset, and LateUpdate
 * places the active rows from it, so rows may be shown or hidden between frames.
 */
#include "scenes/game_area/scroll_list.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/ui/pointer_event_data.hpp"

namespace game::game_area {
using namespace engine;

ScrollList::ScrollList() { HandlePointer(PointerBeginDrag | PointerDrag | PointerEndDrag); }

float ScrollList::MaxOffset() const {
    if (!content) return 0;
    int rows = 0;
    for (Transform* c : content->transform().children())
        if (c->gameObject().activeSelf()) ++rows;
    // Five rows of 100 with spacing 10 give 540, so a 400 view can scroll by 140. With no active
    // rows this is -10, and the result is 0.
    const float height = float(rows) * (rowHeight + spacing) - spacing;
    return std::max(0.0f, height - transform().sizeDelta.y);
}

void ScrollList::ScrollBy(float dy) { offset = std::clamp(offset + dy, 0.0f, MaxOffset()); }

void ScrollList::OnDrag(PointerEventData& e) {
    // Screen y points up: dragging the finger up brings later rows into view.
    ScrollBy(e.delta.y);
}

void ScrollList::LateUpdate() {
    if (!content) return;
    // Clamped again because rows hidden since the last drag may have shortened the list.
    offset = std::clamp(offset, 0.0f, MaxOffset());
    const float top = transform().sizeDelta.y / 2;
    int i = 0;
    for (Transform* c : content->transform().children()) {
        // Hidden rows do not advance i, so they leave no gap.
        if (!c->gameObject().activeSelf()) continue;
        c->SetAnchoredPosition({0, top - rowHeight / 2 - float(i) * (rowHeight + spacing) + offset});
        ++i;
    }
}

} // namespace game::game_area
