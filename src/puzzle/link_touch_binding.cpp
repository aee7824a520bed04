#include "puzzle/link_touch_binding.hpp"

#include <algorithm>
#include <cmath>


namespace game {

int LinkTouchBinding::HoldFramesFor(float holdSeconds, float frameSeconds) {
    if (frameSeconds <= 0) return 1;
    return std::max(1, int(std::lround(holdSeconds / frameSeconds)));
}

int LinkTouchBinding::HoldFrames(int current, float dt) {
    if (HoldSeconds <= 0) return current;
    // Smoothed, so one slow frame (a scene load, a hitch) does not change the amount; frames of a
    // quarter second or more are stalls, not the rate.
    if (dt > 0 && dt < 0.25f) m_frameSeconds = m_frameSeconds > 0 ? m_frameSeconds + (dt - m_frameSeconds) * 0.1f : dt;
    return m_frameSeconds > 0 ? HoldFramesFor(HoldSeconds, m_frameSeconds) : current;
}

} // namespace game
