/*
 * Builds tweens out of a getter, a setter and an end value, hands each core to AnimSystem, which
 * plays it, and returns a handle to the same core. Start values are not read here but when the
 * tween first plays, so options chained on the handle still take effect. Object tweens hold a Ref
 * inside their functions and are also bound with SetTarget, which is what lets the kill and query
 * calls find them. Those calls work on the list made by Live.
 */
#include "engine/anim/tweens.hpp"

#include <vector>

#include "engine/anim/anim_system.hpp"
#include "engine/anim/sequence_core.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/graphic.hpp"

namespace engine {

namespace {

// The object is looked up through a weak reference on every frame, so a tween that outlives
// its object's destruction (inside a sequence) writes nothing.
template <class T>
Tween TransformTween(Transform& transform, T target, float seconds, T (*get)(Transform&),
                     void (*set)(Transform&, T)) {
    // The functions capture this Ref, not the transform itself, and ask for the transform again on
    // each call. The binding at the end lets Tick stop the tween once the object is gone.
    Ref<GameObject> obj(&transform.gameObject());
    return Tweens::To<T>(
               [obj, get]() -> T {
                   GameObject* g = obj.get();
                   return g ? get(g->transform()) : T{};
               },
               [obj, set](T v) {
                   if (GameObject* g = obj.get()) set(g->transform(), v);
               },
               target, seconds)
        .SetTarget(&transform.gameObject());
}

// Returns a separate list that shares ownership, so callbacks run by Kill can start or end tweens
// without disturbing the caller's loop. Nested tweens are left out because their sequence answers
// for them.
std::vector<std::shared_ptr<TweenCore>> Live() {
    std::vector<std::shared_ptr<TweenCore>> out;
    for (auto& t : AnimSystem::tweens())
        if (!t->killed && !t->nested && !t->TargetLost()) out.push_back(t);
    return out;
}

} // namespace

Tween Tweens::Register(std::shared_ptr<TweenCore> core, float seconds) {
    // Negative and NaN lengths both fail the comparison and become 0, which finishes on the first
    // tick after any delay.
    core->duration = seconds > 0 ? seconds : 0;
    // Must come before the return, which moves the pointer out of core.
    AnimSystem::AddTween(core);
    return Tween(std::move(core));
}

Tween Tweens::MoveTo(Transform& transform, Vector3 target, float seconds) {
    return TransformTween<Vector3>(
        transform, target, seconds, [](Transform& t) { return t.position(); },
        [](Transform& t, Vector3 v) { t.SetPosition(v); });
}

Tween Tweens::LocalMoveTo(Transform& transform, Vector3 target, float seconds) {
    return TransformTween<Vector3>(
        transform, target, seconds, [](Transform& t) { return t.localPosition(); },
        [](Transform& t, Vector3 v) { t.SetLocalPosition(v); });
}

Tween Tweens::AnchorMoveTo(Transform& transform, Vector2 target, float seconds) {
    return TransformTween<Vector2>(
        transform, target, seconds, [](Transform& t) { return t.anchoredPosition(); },
        [](Transform& t, Vector2 v) { t.SetAnchoredPosition(v); });
}

Tween Tweens::ScaleTo(Transform& transform, Vector3 target, float seconds) {
    return TransformTween<Vector3>(
        transform, target, seconds, [](Transform& t) { return t.localScale(); },
        [](Transform& t, Vector3 v) { t.SetLocalScale(v); });
}

Tween Tweens::ScaleTo(Transform& transform, float uniform, float seconds) {
    return ScaleTo(transform, Vector3{uniform, uniform, uniform}, seconds);
}

Tween Tweens::RotateTo(Transform& transform, float degrees, float seconds) {
    return TransformTween<float>(
        transform, degrees, seconds, [](Transform& t) { return t.localRotation(); },
        [](Transform& t, float v) { t.SetLocalRotation(v); });
}

Tween Tweens::ColorTo(std::function<Color()> getter, std::function<void(Color)> setter, Color target,
                      float seconds) {
    // No target is bound here, so whatever the two functions use must stay valid while the tween
    // runs, unless the caller binds it with SetTarget.
    return To<Color>(std::move(getter), std::move(setter), target, seconds);
}

Tween Tweens::ColorTo(Graphic& graphic, Color target, float seconds) {
    Ref<Graphic> g(&graphic);
    return To<Color>([g]() { return g ? g->color : Color{}; },
                     [g](Color c) {
                         if (Graphic* p = g.get()) p->color = c;
                     },
                     target, seconds)
        .SetTarget(&graphic.gameObject());
}

Tween Tweens::FadeTo(Graphic& graphic, float alpha, float seconds) {
    Ref<Graphic> g(&graphic);
    return To<float>([g]() { return g ? g->color.a : 0.0f; },
                     [g](float a) {
                         // An overshooting ease can pass the end: a fade from 0 to 1 at progress
                         // 1.1 is written as 1.
                         if (Graphic* p = g.get()) p->color.a = Mathf::Clamp01(a);
                     },
                     alpha, seconds)
        .SetTarget(&graphic.gameObject());
}

// A tween with neither getter nor setter, so only its clock matters. Killing it early drops the
// callback, while killing it with complete set runs the callback at once.
Tween Tweens::DelayedCall(float seconds, std::function<void()> callback) {
    auto core = std::make_shared<ValueTween<float>>();
    core->ease = Ease::Linear;
    core->onComplete = std::move(callback);
    return Register(std::move(core), seconds);
}

Sequence Tweens::NewSequence() {
    auto core = std::make_shared<SequenceCore>();
    // Skips Register because no length is given; the core keeps the duration it was built with.
    AnimSystem::AddTween(core);
    return Sequence(std::move(core));
}

int Tweens::Kill(GameObject* target, bool complete) {
    if (!target) return 0;
    int n = 0;
    for (auto& t : Live())
        if (t->Targets(target)) {
            // A tween already killed by an earlier callback is still in the list, but this call
            // then returns without a second onKill.
            t->Kill(complete);
            ++n;
        }
    return n;
}

int Tweens::KillAll(bool complete) {
    int n = 0;
    for (auto& t : Live()) {
        t->Kill(complete);
        ++n;
    }
    return n;
}

// Paused tweens count too, since Live does not look at that flag.
bool Tweens::IsTweening(GameObject* target) {
    if (!target) return false;
    for (auto& t : Live())
        if (t->Targets(target)) return true;
    return false;
}

int Tweens::activeCount() { return int(Live().size()); }

} // namespace engine
