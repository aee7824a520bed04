#pragma once
#include "engine/core/game_object.hpp"
#include "puzzle/emoji_button_spawner_manager.hpp"

namespace game::game_area {

/// Box match: two show cases and the box to fill side by side over one drop area, three cards.
void BuildBoxMatchBoard(engine::GameObject& area, EmojiButtonSpawnerManager& spawner);
/// Row match: two rows of a header and three slots, each row a drop area; six cards.
void BuildRowMatchBoard(engine::GameObject& area, EmojiButtonSpawnerManager& spawner);
/// Dark match: three dark pictures, each a drop area; three cards.
void BuildDarkMatchBoard(engine::GameObject& area, EmojiButtonSpawnerManager& spawner);

} // namespace game::game_area
