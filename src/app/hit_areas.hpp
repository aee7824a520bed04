#pragma once
#include <string>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {
class GameObject;
}

namespace app {

/// A control's hit area: the screen rectangle (logical pixels, y up, origin at the lower-left
/// corner) of an active, interactable raycast target that takes clicks: an active, enabled
/// graphic with its raycast-target flag on whose clicks go to an active, enabled and interactable
/// button (itself or its nearest ancestor that handles clicks). Only the part on the screen where
/// that target is the topmost one counts (the bounding box of that part), so a control hidden
/// behind another screen or scrolled off it has none; ad banners are left out of that test, being what hit areas are held against.
struct HitArea {
    std::string control; ///< the button's path
    engine::Rect rect;
    engine::GameObject* object = nullptr; ///< the button's object
};

/// The screen rectangle (same units) of an object's UI rectangle: the bounding box of its corners.
engine::Rect ScreenRect(const engine::GameObject& object);
/// Whether two screen rectangles share more than an edge (half a pixel of slack).
bool Overlap(const engine::Rect& a, const engine::Rect& b);

/// Every control's hit area on the screen now, one per button (the bounding box of its targets).
std::vector<HitArea> ControlHitAreas();
/// The screen rectangles (same units) of the test ads' banners and medium rectangles up now.
std::vector<engine::Rect> BannerRects();
/// Every control whose hit area overlaps a banner up now, as "control [rect] under banner [rect]";
/// empty when every control lies clear of every banner.
std::vector<std::string> ControlsUnderBanners();

} // namespace app
