/*
 * Keeps one tile's size, cell position and colour number in step with its transform and image.
 */
#include "connect_mode/g3_block.hpp"

#include "connect_mode/connect_palette.hpp"
#include "connect_mode/g3_line.hpp"

namespace game {
using namespace engine;

void G3Block::SetSize(float w, float h) {
    width = w;
    height = h;
    transform().SetSize({w, h});
}

void G3Block::Place(int idx, int cols, float cellWidth, float cellHeight) {
    index = idx;
    // On a board 5 wide, index 13 gives row 2, column 3; a width of 0 gives 0 for both instead of
    // dividing by zero.
    row = cols > 0 ? idx / cols : 0;
    col = cols > 0 ? idx % cols : 0;
    transform().SetAnchoredPosition(G3Line::CellCentre(idx, cols, cellWidth, cellHeight));
}

void G3Block::SetColor(int c) {
    color = c;
    const std::vector<engine::Color>& palette = SkinId == 2 ? colors2 : colors;
    // Numbers without a palette entry fall back to ConnectPalette.
    const engine::Color shade = c >= 0 && std::size_t(c) < palette.size() ? palette[std::size_t(c)] : ConnectPalette::Tile(c);
    if (img_block) img_block->color = shade;
}

} // namespace game
