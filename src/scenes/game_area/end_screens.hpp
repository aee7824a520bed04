#pragma once
#include "engine/core/game_object.hpp"
#include "puzzle/gameplay_manager.hpp"

namespace game::game_area {

/// The multiplier scroller above a win screen's claim button: the marker sweeps over the
/// multipliers and the clip's events tell the script which one it is on.
RewardsScrollerScript& BuildRewardsScroller(engine::GameObject& card, engine::Vector2 pos, engine::Button& claim);

/// The full-screen blocker under the end screens, and the win and lose celebrations.
void BuildCelebrations(engine::GameObject& canvas, GameplayUiRefrecnces& ui);

/// The end-of-level screens; the follow-up screens (double reward, gift, rating) lie over the win
/// screen, and the lose screen comes last.
void BuildEndScreens(engine::GameObject& canvas, GameplayManager& gm);

} // namespace game::game_area
