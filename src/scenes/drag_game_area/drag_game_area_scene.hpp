#pragma once

namespace game {

/// The DragGameArea scene (build index 2).
void BuildDragGameAreaScene();

} // namespace game
