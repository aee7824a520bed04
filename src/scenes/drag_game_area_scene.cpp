#include "scenes/drag_game_area_scene.hpp"

#include "scenes/mode_placeholder_scene.hpp"

namespace game {

void BuildDragGameAreaScene() {
    BuildModePlaceholderScene({"Sand Drop", "⛱️",
                               "Carve a path through the sand and guide every ball into the box.\n\nThis mode opens in "
                               "an update very soon!"});
}

} // namespace game
