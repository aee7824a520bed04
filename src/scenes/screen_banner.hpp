#pragma once
#include "engine/core/game_object.hpp"
#include "platform/test_ad_screen.hpp"

namespace game {

/// Height of the strip at the bottom of the screen (layout units) that a screen with a banner keeps
/// free of its controls: the banner draws over it and takes every touch there.
inline constexpr float kBannerStripHeight = platform::TestAdScreen::kBannerSize.y;

/// A bottom banner while `screen` is open and none once it closes. For the screens between plays
/// (the menu and what opens over it, pause and end-of-level screens), whose controls stay clear of
/// the banner's strip; a board in play never has a banner, so nothing covers it or the helps and a
/// quick swipe never lands on an ad.
void AddScreenBanner(engine::GameObject& screen);

} // namespace game
