#pragma once
#include "challenge/challange_gameplay_manager.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"

namespace game::game_area {

/// The challenge area: its header with the pause control and the challenge number, and the
/// four- and five-chain boards (rows of five chain buttons, each with a line on its inner sides).
/// Returns the area, hidden until a challenge starts.
engine::GameObject& BuildChallengeBoard(engine::GameObject& safe, ChallangeGameplayManager& cgm,
                                        engine::AudioSource& audio);

} // namespace game::game_area
