#pragma once
#include "challenge/challange_gameplay_manager.hpp"
#include "engine/core/game_object.hpp"

namespace game::game_area {

/// The two challenge lists: the main menu's (opened by a button beside the mode buttons) and the
/// one inside a main-mode level (opened from the level screen), each a scrolling screen of its
/// own, and the challenge button template both lists are filled with.
void BuildChallengeLists(engine::GameObject& menu, engine::GameObject& levelArea, ChallangeGameplayManager& cgm);

} // namespace game::game_area
