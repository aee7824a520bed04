#pragma once
#include "engine/core/game_object.hpp"
#include "shell/header_manager.hpp"

namespace game::game_area {

/// The shop: a helps tab (hint and auto-solver packs for a video or for coins) and a coins tab
/// (free coins and the coin packs counted in videos), with the coin bursts that fly to the shop's
/// own balance. Hidden; returns its root.
engine::GameObject& BuildShopScreen(engine::GameObject& canvas, HeaderManager& header);

/// A hidden burst of `coins` coin pictures under `parent` that flies to `target` when enabled.
engine::GameObject& MakeCoinBurst(const std::string& name, engine::GameObject& parent, engine::GameObject& target,
                                  bool inGame, int coins = 10);

} // namespace game::game_area
