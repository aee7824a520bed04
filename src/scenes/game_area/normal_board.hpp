#pragma once
#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "puzzle/emoji_button_spawner_manager.hpp"

namespace game::game_area {

/// The normal style's board: the rows of emoji pairs and the line layer under them. Returns the
/// line layer, which the hint line shares.
engine::GameObject& BuildNormalBoard(engine::GameObject& area, EmojiButtonSpawnerManager& spawner,
                                     engine::AudioSource& audio);

} // namespace game::game_area
