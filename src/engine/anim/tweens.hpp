#pragma once
#include <functional>
#include <memory>
#include <utility>

#include "engine/anim/sequence.hpp"
#include "engine/anim/tween.hpp"
#include "engine/anim/value_tween.hpp"
#include "engine/core/math.hpp"

namespace engine {

class GameObject;
class Graphic;
class Transform;

/// Makes tweens. Those of a transform or graphic are bound to its object: they stop silently
/// when it is destroyed. Durations are seconds; positions are in the units of the transform
/// (world units, or layout units under a canvas); rotations are degrees.
class Tweens {
public:
    /// World position.
    static Tween MoveTo(Transform& transform, Vector3 target, float seconds);
    static Tween LocalMoveTo(Transform& transform, Vector3 target, float seconds);
    /// Anchored position of a rectangle.
    static Tween AnchorMoveTo(Transform& transform, Vector2 target, float seconds);
    static Tween ScaleTo(Transform& transform, Vector3 target, float seconds);
    static Tween ScaleTo(Transform& transform, float uniform, float seconds);
    /// Local rotation about z.
    static Tween RotateTo(Transform& transform, float degrees, float seconds);
    /// Colour of anything: `getter` is read when the tween starts, `setter` gets every frame's colour.
    static Tween ColorTo(std::function<Color()> getter, std::function<void(Color)> setter, Color target,
                         float seconds);
    /// Colour of a canvas graphic (image, text).
    static Tween ColorTo(Graphic& graphic, Color target, float seconds);
    /// Alpha of a canvas graphic.
    static Tween FadeTo(Graphic& graphic, float alpha, float seconds);

    /// Any value with a TweenLerp overload (float, double, int, Vector2, Vector3, Color), its type
    /// taken from `target`: `getter` returns it, `setter` takes it. Bind it with SetTarget when
    /// the value belongs to an object.
    template <class T, class Getter, class Setter>
    static Tween To(Getter&& getter, Setter&& setter, T target, float seconds) {
        auto core = std::make_shared<ValueTween<T>>();
        core->getter = std::function<T()>(std::forward<Getter>(getter));
        core->setter = std::function<void(T)>(std::forward<Setter>(setter));
        core->end = target;
        return Register(std::move(core), seconds);
    }
    /// Calls `callback` after `seconds` (scaled time unless SetUpdate(true)).
    static Tween DelayedCall(float seconds, std::function<void()> callback);
    static Sequence NewSequence();

    /// Stops every tween bound to `target`, and every sequence holding one; returns how many.
    static int Kill(GameObject* target, bool complete = false);
    static int KillAll(bool complete = false);
    /// Whether a live tween is bound to `target` (or a live sequence holds one).
    static bool IsTweening(GameObject* target);
    /// Live top-level tweens and sequences.
    static int activeCount();

private:
    static Tween Register(std::shared_ptr<TweenCore> core, float seconds);
};

} // namespace engine
