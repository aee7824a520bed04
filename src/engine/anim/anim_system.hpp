#pragma once
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Component;
class TweenCore;

/// Drives animation once a frame from the world's systems update (after Update and tasks,
/// before LateUpdate): first every tween, then the clip players and particle bursts in the
/// order they were added. A World::Reset drops everything left from before it.
class AnimSystem {
public:
    /// Plays `tween` from the next systems update (this frame's, if not yet raised).
    static void AddTween(std::shared_ptr<TweenCore> tween);
    /// Calls `tick(scaledSeconds, unscaledSeconds)` every frame while `owner` lives and is
    /// active and enabled.
    static void AddTicker(Component* owner, std::function<void(float, float)> tick);
    /// Top-level tweens not yet removed (killed ones go at the end of the frame's update).
    static const std::vector<std::shared_ptr<TweenCore>>& tweens();
    /// Drops every tween and ticker without callbacks.
    static void Clear();

private:
    static void Hook();
    static void Tick(float scaledSeconds);
};

} // namespace engine
