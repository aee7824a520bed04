#pragma once
#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"

namespace game::connect_area {

/// Side of the board's 565-unit field on the screen, layout units.
inline constexpr float kBoardOnScreen = 990;

/// The scene objects the board object is wired to.
struct BoardLinks {
    engine::Ref<engine::GameObject> SolveBtn;
    engine::Ref<engine::GameObject> SolvingText;
};

/// The board object "gameBox" under `content`: the model and view components, the three layers
/// (tiles, path pieces, cell faces, drawn in that order so that dots sit on their paths), the
/// guide's hand, and the templates of tiles, faces and pieces.
engine::GameObject& MakeConnectBoard(engine::GameObject& content, const BoardLinks& links);

} // namespace game::connect_area
