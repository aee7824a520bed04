#pragma once
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/task.hpp"

namespace game {

/// The start of a level's end, won or lost: the screen blocker goes up, one of the celebrations
/// (confetti) at random plays, and 2.5 s pass before the end screen shows.
engine::Task Celebrate(engine::Ref<engine::GameObject> blocker, std::vector<engine::Ref<engine::GameObject>> celebrations);

} // namespace game
