#pragma once
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/image.hpp"

namespace game {

/// One background tile of a connect board: empty, or tinted by the path that covers it.
class G3Block : public engine::Component {
public:
    engine::Ref<engine::Image> img_block;
    /// Tile colours by colour number; colors2 is the second skin.
    std::vector<engine::Color> colors, colors2;
    int SkinId = 1;

    int index = 0;
    int row = 0;
    int col = 0;
    int color = 0;
    float width = 113;
    float height = 113;

    int Color() const { return color; }
    float Width() const { return width; }
    float Height() const { return height; }

    void SetSize(float w, float h);
    /// Cell index, its row and column on a board `cols` wide, and its centre.
    void Place(int idx, int cols, float cellWidth, float cellHeight);
    void SetColor(int c);
};

} // namespace game
