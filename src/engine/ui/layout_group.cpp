/*
 * Computes child rectangles for grids, rows and columns. Each pass collects the active children,
 * works out the size of the content, uses the alignment to share out the free space, and hands
 * every child to Place. Offsets are measured rightwards and downwards from the group's top-left
 * corner until Place turns them into anchored positions with y up.
 */
#include "engine/ui/layout_group.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"

namespace engine {
namespace {

// Inactive or destroyed children take no cell and leave no gap; the rest keep their order in the
// hierarchy.
std::vector<Transform*> ActiveChildren(Transform& t) {
    std::vector<Transform*> out;
    for (Transform* c : t.children())
        if (c->gameObject().activeSelf() && !c->gameObject().IsDestroyed()) out.push_back(c);
    return out;
}

// Share of the free space placed before the content for an alignment (0 start, 0.5 middle, 1 end).
float AlignX(TextAnchor a) {
    switch (a) {
    case TextAnchor::UpperCenter: case TextAnchor::MiddleCenter: case TextAnchor::LowerCenter: return 0.5f;
    case TextAnchor::UpperRight: case TextAnchor::MiddleRight: case TextAnchor::LowerRight: return 1.0f;
    default: return 0.0f;
    }
}
float AlignYFromTop(TextAnchor a) {
    switch (a) {
    case TextAnchor::MiddleLeft: case TextAnchor::MiddleCenter: case TextAnchor::MiddleRight: return 0.5f;
    case TextAnchor::LowerLeft: case TextAnchor::LowerCenter: case TextAnchor::LowerRight: return 1.0f;
    default: return 0.0f;
    }
}

// Puts a child's rectangle with its top-left corner at (left, top) of the parent's rectangle.
void Place(Transform& child, const Rect& parent, float left, float top, Vector2 size) {
    // Both anchors sit on the parent's top-left corner, so sizeDelta is the child's full size and
    // does not depend on the parent's.
    child.anchorMin = child.anchorMax = {0, 1};
    child.sizeDelta = size;
    // The anchored position locates the pivot, not the corner: left 10, top 20, size 100 by 50 and
    // pivot (0.5, 0.5) give (60, -45).
    float px = left + child.pivot.x * size.x;
    float py = -top - (1 - child.pivot.y) * size.y;
    (void)parent;
    child.SetAnchoredPosition({px, py});
}

} // namespace

void GridLayoutGroup::Rebuild() {
    Transform& t = transform();
    Rect r = t.rect();
    auto kids = ActiveChildren(t);
    if (kids.empty()) return;
    float innerW = r.width - paddingLeft - paddingRight;
    int cols = 1;
    // A fixed row count rounds the columns up: 7 children in 3 rows need 3 columns. Flexible adds
    // one spacing to the width because the last cell has no gap after it: width 320, cells of 100
    // and spacing 10 give 330 / 110 = 3. At least one column is kept, since the code below divides
    // by it.
    if (constraint == Constraint::FixedColumnCount) cols = std::max(1, constraintCount);
    else if (constraint == Constraint::FixedRowCount) cols = std::max(1, int(std::ceil(float(kids.size()) / float(std::max(1, constraintCount)))));
    else cols = std::max(1, int(std::floor((innerW + spacing.x) / (cellSize.x + spacing.x))));
    int rows = int(std::ceil(float(kids.size()) / float(cols)));
    // With fewer children than columns, alignment applies to the cells in use: 2 children in 5
    // columns are centred as a pair.
    int usedCols = std::min<int>(cols, int(kids.size()));
    float contentW = usedCols * cellSize.x + (usedCols - 1) * spacing.x;
    float contentH = rows * cellSize.y + (rows - 1) * spacing.y;
    float innerH = r.height - paddingTop - paddingBottom;
    // Inner width 400 and content 320 shift a centred grid by 40. Content wider than the group
    // makes the free space negative and spills over both sides when centred.
    float startX = paddingLeft + (innerW - contentW) * AlignX(childAlignment);
    float startY = paddingTop + (innerH - contentH) * AlignYFromTop(childAlignment);
    for (size_t i = 0; i < kids.size(); ++i) {
        // Cells fill row by row: with 3 columns, child 4 goes to column 1 of row 1.
        int cx = int(i) % cols, cy = int(i) / cols;
        Place(*kids[i], r, startX + cx * (cellSize.x + spacing.x), startY + cy * (cellSize.y + spacing.y), cellSize);
    }
}

void HorizontalOrVerticalLayoutGroup::Arrange(bool horizontal) {
    Transform& t = transform();
    Rect r = t.rect();
    auto kids = ActiveChildren(t);
    if (kids.empty()) return;
    float innerW = r.width - paddingLeft - paddingRight;
    float innerH = r.height - paddingTop - paddingBottom;
    float gap = horizontal ? spacing.x : spacing.y;
    std::vector<Vector2> sizes;
    for (Transform* k : kids) {
        // A size that no flag controls is read from the child's current rectangle and written back
        // unchanged by Place.
        Vector2 s = k->rect().size();
        if (horizontal && childControlHeight) s.y = innerH;
        if (!horizontal && childControlWidth) s.x = innerW;
        sizes.push_back(s);
    }
    // Along the main axis the size changes only when both the control and the expand flag are set.
    // Three children in 320 with gap 10 then get (320 - 20) / 3 = 100 each.
    if (horizontal && childControlWidth && childForceExpandWidth) {
        float each = (innerW - gap * float(kids.size() - 1)) / float(kids.size());
        for (auto& s : sizes) s.x = each;
    }
    if (!horizontal && childControlHeight && childForceExpandHeight) {
        float each = (innerH - gap * float(kids.size() - 1)) / float(kids.size());
        for (auto& s : sizes) s.y = each;
    }
    float total = gap * float(kids.size() - 1);
    for (auto& s : sizes) total += horizontal ? s.x : s.y;
    // The main axis aligns the children as one block; the loop below aligns each child separately
    // on the cross axis.
    float cursor = horizontal ? paddingLeft + (innerW - total) * AlignX(childAlignment)
                              : paddingTop + (innerH - total) * AlignYFromTop(childAlignment);
    for (size_t i = 0; i < kids.size(); ++i) {
        Vector2 s = sizes[i];
        if (horizontal) {
            float top = paddingTop + (innerH - s.y) * AlignYFromTop(childAlignment);
            Place(*kids[i], r, cursor, top, s);
            cursor += s.x + gap;
        } else {
            float left = paddingLeft + (innerW - s.x) * AlignX(childAlignment);
            Place(*kids[i], r, left, cursor, s);
            cursor += s.y + gap;
        }
    }
}

} // namespace engine
