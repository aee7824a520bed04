#include <emscripten.h>

#include "engine/core/motion_preference.hpp"

namespace engine {

// A page has no desktop settings program to ask; the browser's media query answers instead.
std::optional<bool> MotionPreference::QueryGsettings(std::chrono::milliseconds) { return std::nullopt; }

void MotionPreference::StartReading() {
    const int reduced = EM_ASM_INT({
        if (typeof window === "undefined" || !window.matchMedia) return -1;
        return window.matchMedia("(prefers-reduced-motion: reduce)").matches ? 1 : 0;
    });
    if (reduced < 0) Forget();
    else Set(reduced == 1);
}

} // namespace engine
