#pragma once
#include "engine/core/object.hpp"
#include "engine/core/task.hpp"
#include "engine/ui/text.hpp"

namespace game {

/// Counts an end screen's reward up: `total` from `startBalance`, `solved` from 0, in fifteen
/// steps of 0.025 s, ending on the reward. `reward` is read as it counts (a claim may change it).
engine::Task CountUpReward(engine::Ref<engine::Text> total, engine::Ref<engine::Text> solved, int startBalance,
                           const int& reward);

} // namespace game
