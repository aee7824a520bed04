/*
 * Fills the Dot Connect scene with the shared placeholder screen, handing it a title, an emoji and
 * the message to show.
 */
#include "scenes/connect_game_area_scene.hpp"

#include "scenes/mode_placeholder_scene.hpp"

namespace game {

void BuildConnectGameAreaScene() {
    BuildModePlaceholderScene({"Dot Connect", "🔴",
                               "Join every pair of dots and fill the whole grid with paths.\n\nThis mode opens in an "
                               "update very soon!"});
}

} // namespace game
