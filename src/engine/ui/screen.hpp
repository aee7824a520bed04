#pragma once
#include "engine/core/math.hpp"

namespace engine {

/// The logical screen the game lays out on, in pixels, and the part of it free of notches and
/// rounded corners (the whole screen on a desktop).
class Screen {
public:
    static float width;
    static float height;
    static Rect safeArea;
};

} // namespace engine
