#pragma once
#include <cmath>
#include <functional>

#include "engine/anim/tween_core.hpp"
#include "engine/core/math.hpp"

namespace engine {

/// Value between `a` (progress 0) and `b` (progress 1); exact at both ends, past them for
/// overshooting eases. Overloads exist for every type a tween can drive.
inline float TweenLerp(float a, float b, float t) { return t == 1 ? b : (t == 0 ? a : a + (b - a) * t); }
inline double TweenLerp(double a, double b, float t) { return t == 1 ? b : (t == 0 ? a : a + (b - a) * double(t)); }
inline int TweenLerp(int a, int b, float t) { return t == 1 ? b : int(std::lround(double(a) + double(b - a) * t)); }
inline Vector2 TweenLerp(Vector2 a, Vector2 b, float t) { return {TweenLerp(a.x, b.x, t), TweenLerp(a.y, b.y, t)}; }
inline Vector3 TweenLerp(Vector3 a, Vector3 b, float t) {
    return {TweenLerp(a.x, b.x, t), TweenLerp(a.y, b.y, t), TweenLerp(a.z, b.z, t)};
}
/// Colour channels stay in 0..1 even when the ease overshoots.
inline Color TweenLerp(Color a, Color b, float t) {
    auto c = [t](float x, float y) { return Mathf::Clamp01(TweenLerp(x, y, t)); };
    return {c(a.r, b.r), c(a.g, b.g), c(a.b, b.b), c(a.a, b.a)};
}

/// A tween of one value read by `getter` when it starts and written by `setter` every frame.
template <class T> class ValueTween : public TweenCore {
public:
    std::function<T()> getter;
    std::function<void(T)> setter;
    T start{};
    T end{};
    bool fixedStart = false; ///< `start` was given; the getter is not read

    void Release() override {
        TweenCore::Release();
        getter = nullptr;
        setter = nullptr;
    }

protected:
    void Startup() override {
        if (!fixedStart && getter) start = getter();
    }
    void Render(double, double to, bool) override {
        if (to < 0 || !setter) return;
        setter(TweenLerp(start, end, float(to)));
    }
};

} // namespace engine
