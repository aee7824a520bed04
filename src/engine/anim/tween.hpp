#pragma once
#include <functional>
#include <memory>

#include "engine/anim/ease.hpp"
#include "engine/anim/tween_core.hpp"

namespace engine {

class GameObject;

/// A handle to a running tween, made by the `Tweens` helpers. It plays by itself from the next
/// systems update; the setters return the handle so they chain. Once the tween has finished or
/// been killed the handle stays safe to use and every call on it does nothing. Set a tween up
/// before it first plays (or before adding it to a sequence).
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenCore> core) : m_core(std::move(core)) {}

    /// Ease of every pass (OutQuad unless set; Linear for sequences).
    Tween& SetEase(Ease ease, float overshoot = kDefaultOvershoot);
    /// Seconds of waiting before the first pass; the start value is read after it.
    Tween& SetDelay(float seconds);
    /// Number of passes; -1 loops until killed.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    /// With `ignoreTimeScale` the tween runs on unscaled time and keeps going while the game is paused.
    Tween& SetUpdate(bool ignoreTimeScale);
    /// Binds the tween to `target`: destroying the object stops it silently, and
    /// Tweens::Kill(target) stops it.
    Tween& SetTarget(GameObject* target);
    Tween& OnStart(std::function<void()> callback);
    /// Called after every frame the tween plays.
    Tween& OnUpdate(std::function<void()> callback);
    /// Called at the end of each pass, the last one included (before OnComplete).
    Tween& OnStepComplete(std::function<void()> callback);
    /// Called once, when the last pass ends (or on Complete / Kill(true)).
    Tween& OnComplete(std::function<void()> callback);
    /// Called when the tween stops for good, after OnComplete; not when its target was destroyed.
    Tween& OnKill(std::function<void()> callback);

    /// Stops the tween where it is; with `complete` it first jumps to its end values and calls OnComplete.
    void Kill(bool complete = false);
    /// Jumps to the end and calls OnComplete (the end of the current pass for endless loops).
    void Complete();
    void Pause();
    void Play();

    /// Not yet finished nor killed.
    bool IsActive() const;
    /// Active and not paused.
    bool IsPlaying() const;
    bool IsComplete() const;
    /// Seconds of one pass, or of every pass and the delay.
    float Duration(bool includeLoops = true) const;
    /// Seconds played since it began, delay included.
    float Elapsed() const;
    GameObject* target() const;

    explicit operator bool() const { return IsActive(); }
    const std::shared_ptr<TweenCore>& core() const { return m_core; }

protected:
    std::shared_ptr<TweenCore> m_core;
};

} // namespace engine
