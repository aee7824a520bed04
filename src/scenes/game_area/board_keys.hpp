#pragma once
#include "challenge/challange_gameplay_manager.hpp"
#include "engine/core/game_object.hpp"
#include "puzzle/emoji_button_spawner_manager.hpp"

namespace game::game_area {

/// The keyboard cursors of the main mode's seven boards, each on its board's holder, driving the
/// handlers the board's touches reach. `gameAreaTouch` is the empty board's touch area, which
/// Backspace presses as a finger would.
void AddBoardKeys(EmojiButtonSpawnerManager& spawner, engine::GameObject& gameAreaTouch);
/// The same for the challenge boards (four and five chains).
void AddChallengeBoardKeys(ChallangeGameplayManager& cgm, engine::GameObject& gameAreaTouch);

} // namespace game::game_area
