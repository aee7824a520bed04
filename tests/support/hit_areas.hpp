#pragma once
#include "app/hit_areas.hpp"

namespace testing_support {

/// The tests hold controls against the same hit areas the scene dump reports (app/hit_areas.hpp).
using app::BannerRects;
using app::ControlHitAreas;
using app::ControlsUnderBanners;
using app::HitArea;
using app::Overlap;
using app::ScreenRect;

} // namespace testing_support
