/*
 * Maps linear progress to eased progress, and ease values to their names. EaseValue settles the
 * two ends itself, then picks a curve for what lies strictly between 0 and 1. Most families have
 * only their "in" curve written out: the "out" form is 1 - in(1 - t), and InOut joins the two
 * halves. Bounce is the reverse, with OutBounce as the base. Nothing here keeps state, so a result
 * depends on the arguments alone.
 */
#include "engine/anim/ease.hpp"

#include <cmath>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;

float OutBounce(float t) {
    // Four parabolic hops, each lower than the last, landing exactly on 1.
    constexpr float n = 7.5625f, d = 2.75f;
    // n is d squared, so this hop reaches 1 exactly at t = 1/d. The later hops shift t to their
    // own centre and add the height of their low point: the second spans 1/d to 2/d, and half a
    // width of 0.5/d gives 0.25 + 0.75 = 1 at both edges.
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float InOut(float t, float (*in)(float)) {
    return t < 0.5f ? in(t * 2) / 2 : 1 - in((1 - t) * 2) / 2;
}

float InQuad(float t) { return t * t; }
float InCubic(float t) { return t * t * t; }
float InQuart(float t) { return t * t * t * t; }
float InSine(float t) { return 1 - std::cos(t * kPi / 2); }
// The power alone gives about 0.001 at t = 0, so zero is returned outright.
float InExpo(float t) { return t <= 0 ? 0 : std::pow(2.0f, 10 * (t - 1)); }
float InCirc(float t) { return 1 - std::sqrt(1 - t * t); }
float InElastic(float t) {
    if (t <= 0 || t >= 1) return t;
    // The shift of 1.075 puts t = 1 a quarter of the 0.3 period before a zero of the sine, so the
    // swing grows to exactly 1 there.
    return -std::pow(2.0f, 10 * (t - 1)) * std::sin((t - 1.075f) * (2 * kPi) / 0.3f);
}
float InBounce(float t) { return 1 - OutBounce(1 - t); }

} // namespace

// A NaN `t` fails the first test and gives 0.
float EaseValue(Ease ease, float t, float overshoot) {
    // The end points are exact whatever the curve's arithmetic gives there, so a tween lands on
    // its target value and not a rounding error away from it.
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    const float s = overshoot;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return InSine(t);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad:
    case Ease::InFlash: return InQuad(t);
    case Ease::OutQuad:
    case Ease::OutFlash: return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad:
    case Ease::Flash:
    case Ease::InOutFlash: return InOut(t, InQuad);
    case Ease::InCubic: return InCubic(t);
    case Ease::OutCubic: return 1 - InCubic(1 - t);
    case Ease::InOutCubic: return InOut(t, InCubic);
    case Ease::InQuart: return InQuart(t);
    case Ease::OutQuart: return 1 - InQuart(1 - t);
    case Ease::InOutQuart: return InOut(t, InQuart);
    case Ease::InExpo: return InExpo(t);
    case Ease::OutExpo: return 1 - InExpo(1 - t);
    case Ease::InOutExpo: return InOut(t, InExpo);
    case Ease::InCirc: return InCirc(t);
    case Ease::OutCirc: return 1 - InCirc(1 - t);
    case Ease::InOutCirc: return InOut(t, InCirc);
    // Negative while t < s / (s + 1), about 0.63 with the default overshoot: that is the pull back
    // before the move.
    case Ease::InBack: return t * t * ((s + 1) * t - s);
    case Ease::OutBack: {
        const float u = t - 1;
        return u * u * ((s + 1) * u + s) + 1;
    }
    case Ease::InOutBack: {
        // Both halves use the same enlarged overshoot, so they meet at 0.5 whatever its value.
        const float k = s * 1.525f;
        if (t < 0.5f) {
            const float u = 2 * t;
            return u * u * ((k + 1) * u - k) / 2;
        }
        const float u = 2 * t - 2;
        return (u * u * ((k + 1) * u + k) + 2) / 2;
    }
    case Ease::InElastic: return InElastic(t);
    case Ease::OutElastic: return 1 - InElastic(1 - t);
    case Ease::InOutElastic: return InOut(t, InElastic);
    case Ease::InBounce: return InBounce(t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return InOut(t, InBounce);
    }
    // Reached only by a value that is no enumerator; it plays as linear.
    return t;
}

const char* EaseName(Ease ease) {
    switch (ease) {
    case Ease::Linear: return "Linear";
    case Ease::InSine: return "InSine";
    case Ease::OutSine: return "OutSine";
    case Ease::InOutSine: return "InOutSine";
    case Ease::InQuad: return "InQuad";
    case Ease::OutQuad: return "OutQuad";
    case Ease::InOutQuad: return "InOutQuad";
    case Ease::InCubic: return "InCubic";
    case Ease::OutCubic: return "OutCubic";
    case Ease::InOutCubic: return "InOutCubic";
    case Ease::InQuart: return "InQuart";
    case Ease::OutQuart: return "OutQuart";
    case Ease::InOutQuart: return "InOutQuart";
    case Ease::InExpo: return "InExpo";
    case Ease::OutExpo: return "OutExpo";
    case Ease::InOutExpo: return "InOutExpo";
    case Ease::InCirc: return "InCirc";
    case Ease::OutCirc: return "OutCirc";
    case Ease::InOutCirc: return "InOutCirc";
    case Ease::InBack: return "InBack";
    case Ease::OutBack: return "OutBack";
    case Ease::InOutBack: return "InOutBack";
    case Ease::InElastic: return "InElastic";
    case Ease::OutElastic: return "OutElastic";
    case Ease::InOutElastic: return "InOutElastic";
    case Ease::InBounce: return "InBounce";
    case Ease::OutBounce: return "OutBounce";
    case Ease::InOutBounce: return "InOutBounce";
    case Ease::Flash: return "Flash";
    case Ease::InFlash: return "InFlash";
    case Ease::OutFlash: return "OutFlash";
    case Ease::InOutFlash: return "InOutFlash";
    }
    return "?";
}

} // namespace engine
