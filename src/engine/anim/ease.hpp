#pragma once

namespace engine {

/// Shape of a tween's progress over its duration. Every ease maps 0 to 0 and 1 to 1; Back and
/// Elastic overshoot in between. The Flash eases are a single flash, i.e. the quad curves.
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
    Flash, InFlash, OutFlash, InOutFlash,
};

/// Default overshoot of the Back eases (about 10 % past the target).
inline constexpr float kDefaultOvershoot = 1.70158f;

/// Eased progress for linear progress `t` (clamped to 0..1). `overshoot` shapes the Back eases.
float EaseValue(Ease ease, float t, float overshoot = kDefaultOvershoot);

/// The ease's name as written in code ("OutBack"), for logs and test names.
const char* EaseName(Ease ease);

} // namespace engine
