#pragma once
#include "engine/core/game_object.hpp"
#include "puzzle/emoji_button_spawner_manager.hpp"

namespace game::game_area {

/// The arrow grid: tiles made from a template into a square grid, each with a detection body
/// and a detection line reaching forward along its arrow; and the three-tap guide.
void BuildArrowOpenBoard(engine::GameObject& area, EmojiButtonSpawnerManager& spawner);

} // namespace game::game_area
