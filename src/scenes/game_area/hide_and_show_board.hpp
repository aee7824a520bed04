#pragma once
#include "engine/core/game_object.hpp"
#include "puzzle/emoji_button_spawner_manager.hpp"

namespace game::game_area {

/// The memory board: two columns of three face-down cards that flip over when tapped.
void BuildHideAndShowBoard(engine::GameObject& area, EmojiButtonSpawnerManager& spawner);

} // namespace game::game_area
