#pragma once
#include <functional>
#include <memory>

#include "engine/anim/ease.hpp"
#include "engine/core/object.hpp"

namespace engine {

class GameObject;

/// How a looping tween starts its next pass: from the start again, or back the way it came.
enum class LoopType { Restart, Yoyo };

/// The playhead of one tween or sequence: delay, passes, ease, callbacks and the target that
/// keeps it alive. Game code holds it through a `Tween` handle; subclasses say what a position
/// in a pass looks like (a value between two ends, or the children of a sequence).
class TweenCore {
public:
    virtual ~TweenCore() = default;

    float duration = 0;  ///< seconds of one pass
    float delay = 0;     ///< seconds before the first pass
    int loops = 1;       ///< passes; -1 repeats until killed
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    float overshoot = kDefaultOvershoot;
    bool ignoreTimeScale = false; ///< runs on unscaled frame time
    Ref<GameObject> target;
    bool hasTarget = false;       ///< a lost target stops the tween without a callback
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

    bool killed = false;
    bool paused = false;
    bool nested = false;    ///< owned by a sequence, which moves its playhead
    bool completed = false; ///< the playhead stands at the end of the last pass

    bool Infinite() const { return loops < 0; }
    int Passes() const { return loops == 0 ? 1 : loops; }
    /// Delay plus every pass, seconds; infinite for endless loops.
    double FullDuration() const;
    bool TargetLost() const;
    bool started() const { return m_started; }
    double elapsed() const { return m_elapsed; }
    /// Whether this tween, or a tween inside it, moves `obj`.
    virtual bool Targets(const GameObject* obj) const;

    /// One frame of a top-level tween: scaled or unscaled seconds as it asks.
    void Tick(float scaledSeconds, float unscaledSeconds);
    /// Moves the playhead to `t` seconds since the tween began (delay included), forwards or
    /// backwards, calling the callbacks it passes when `fire` is set.
    void Goto(double t, bool fire);
    /// Jumps to the end (of the current pass, for endless loops) and calls OnComplete.
    void CompleteNow();
    /// Stops for good; with `complete` it first jumps to the end. OnKill follows.
    void Kill(bool complete);
    /// Lets go of every callback and value function of a tween that is over (called outside
    /// them), so a handle kept inside one of them does not keep the tween alive.
    virtual void Release();

protected:
    /// Reads the start values (at the first moment the tween plays, after its delay).
    virtual void Startup() {}
    /// Shows the pass at eased progress `to` (0..1, may overshoot); `from` is the progress shown
    /// before in the same pass, or -1 when the pass has just begun.
    virtual void Render(double from, double to, bool fire) = 0;
    /// Puts everything back at the start of a pass before a restarting loop.
    virtual void RewindPass() {}

private:
    void EnsureStarted(bool fire);
    void Split(double local, int& pass, double& pos) const;
    double Mapped(int pass, double pos) const;
    void RenderPass(int pass, double from, double to, bool fire);

    bool m_started = false;
    bool m_busy = false; ///< inside Goto: a Complete asked by a callback waits until the frame's move is done
    bool m_pendingComplete = false;
    bool m_pendingKill = false;
    int m_pass = 0;
    double m_pos = -1; ///< seconds into the current pass; -1 before it began
    double m_elapsed = 0;
};

} // namespace engine
