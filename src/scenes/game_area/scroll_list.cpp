#include "scenes/game_area/scroll_list.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/ui/focus_navigator.hpp"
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

void ScrollList::KeepFocusedRowInView() {
    GameObject* focused = FocusNavigator::shown() ? FocusNavigator::focused() : nullptr;
    const Transform* row = focused ? &focused->transform() : nullptr;
    while (row && row->parent() != &content->transform()) row = row->parent();
    if (!row) return;
    int i = 0;
    for (Transform* c : content->transform().children()) {
        if (c == row) break;
        if (c->gameObject().activeSelf()) ++i;
    }
    // A third of the next row stays in sight, so the keys (which reach only what is on the
    // screen) find it and the list goes on scrolling with them.
    const float margin = spacing + rowHeight / 3;
    const float top = float(i) * (rowHeight + spacing), bottom = top + rowHeight;
    const float height = transform().sizeDelta.y;
    if (top - margin < offset)
        offset = top - margin;
    else if (bottom + margin > offset + height)
        offset = bottom + margin - height;
}

void ScrollList::LateUpdate() {
    if (!content) return;
    KeepFocusedRowInView();
    offset = std::clamp(offset, 0.0f, MaxOffset());
    const float top = transform().sizeDelta.y / 2;
    int i = 0;
    for (Transform* c : content->transform().children()) {
        if (!c->gameObject().activeSelf()) continue;
        c->SetAnchoredPosition({0, top - rowHeight / 2 - float(i) * (rowHeight + spacing) + offset});
        ++i;
    }
}

} // namespace game::game_area
