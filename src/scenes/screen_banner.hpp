#pragma once
#include "engine/core/game_object.hpp"

namespace game {

/// A bottom banner while `screen` is open and none once it closes. For the screens between
/// plays (the menu, pause and end-of-level screens), whose content stays clear of the banner's
/// strip at the bottom; a board in play never has a banner, so nothing covers it or the helps
/// and a quick swipe never lands on an ad.
void AddScreenBanner(engine::GameObject& screen);

} // namespace game
