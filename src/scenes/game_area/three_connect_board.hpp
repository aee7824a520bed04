#pragma once
#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "puzzle/emoji_button_spawner_manager.hpp"

namespace game::game_area {

/// The three-connect board: three rows of a left, a middle and a right emoji, and their lines.
void BuildThreeConnectBoard(engine::GameObject& area, EmojiButtonSpawnerManager& spawner, engine::AudioSource& audio);

} // namespace game::game_area
