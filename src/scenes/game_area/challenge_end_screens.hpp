#pragma once
#include "challenge/challange_gameplay_manager.hpp"
#include "engine/core/game_object.hpp"

namespace game::game_area {

/// A challenge's screens over everything: the blocker and celebrations, the double-reward
/// offer, the win screen with its multiplier claim, the lose screen and the pause screen.
void BuildChallengeEndScreens(engine::GameObject& canvas, ChallangeGameplayManager& cgm);

} // namespace game::game_area
