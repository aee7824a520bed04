#pragma once
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/ui/text.hpp"

namespace engine {

/// Places the active children of its object; switched off, it leaves them where they are.
/// Layout happens after LateUpdate each frame (and on demand with Rebuild).
class LayoutGroup : public Component {
public:
    float paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
    Vector2 spacing{0, 0}; ///< layout units between cells (x, y)
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    virtual void Rebuild() = 0;
    void LateUpdate() override { Rebuild(); }
};

/// Fixed-size cells in rows (or a fixed number of columns/rows).
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    Vector2 cellSize{100, 100};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;
    void Rebuild() override;
};

/// Children side by side (horizontal) or stacked top to bottom (vertical), each keeping its size
/// unless childControlWidth/Height stretches it across the group.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    bool childControlWidth = false, childControlHeight = false;
    bool childForceExpandWidth = false, childForceExpandHeight = false;

protected:
    void Arrange(bool horizontal);
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void Rebuild() override { Arrange(true); }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void Rebuild() override { Arrange(false); }
};

} // namespace engine
