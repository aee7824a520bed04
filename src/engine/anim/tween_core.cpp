/*
 * Turns elapsed time into a pass number and a position inside that pass, then has the subclass
 * draw the change. Tick adds frame time and calls Goto, which starts the tween if needed, walks
 * every pass boundary between the old and new place, and fires callbacks on the way. m_pass and
 * m_pos hold the place last shown, so each move begins where the previous one ended. While m_busy
 * is set, a request to complete is only noted and is carried out once the move is over. Callbacks
 * may kill the tween, so killed is tested again after them.
 */
#include "engine/anim/tween_core.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/game_object.hpp"

namespace engine {

namespace {

// A callback may replace itself (or kill its tween) while it runs, so it runs from a copy.
void Call(const std::function<void()>& f) {
    if (!f) return;
    auto copy = f;
    copy();
}

} // namespace

double TweenCore::FullDuration() const {
    if (Infinite()) return INFINITY;
    // A delay of 0.5 with three passes of 2 seconds gives 6.5.
    return double(delay) + double(std::max(duration, 0.0f)) * Passes();
}

bool TweenCore::TargetLost() const { return hasTarget && !target; }

bool TweenCore::Targets(const GameObject* obj) const { return hasTarget && obj && target.get() == obj; }

void TweenCore::Tick(float scaledSeconds, float unscaledSeconds) {
    if (killed || paused) return;
    if (TargetLost()) {
        killed = true;
        return;
    }
    m_elapsed += double(ignoreTimeScale ? unscaledSeconds : scaledSeconds);
    if (!Infinite()) {
        // Frame times summed in float fall a hair short of the duration; a tween of n frames
        // must end on the n-th, not one frame late.
        const double full = FullDuration();
        if (m_elapsed + 1e-6 >= full) m_elapsed = full;
    }
    Goto(m_elapsed, true);
    // onKill therefore follows onComplete. Goto alone does not kill a finished tween, so one moved
    // by a sequence can still be rewound.
    if (completed && !killed) Kill(false);
}

void TweenCore::EnsureStarted(bool fire) {
    if (m_started) return;
    m_started = true;
    Startup();
    if (fire) Call(onStart);
}

void TweenCore::Split(double local, int& pass, double& pos) const {
    const double d = std::max(duration, 0.0f);
    if (d <= 0) {
        pos = 0;
        // With no length there is nothing to divide by. An endless loop moves on one pass per
        // call, which keeps the walk in Goto finite.
        pass = Infinite() ? m_pass + 1 : Passes() - 1;
        return;
    }
    // The exact end belongs to the last pass: with three passes of 2 seconds, 6 gives pass 2 at 2,
    // not pass 3 at 0.
    if (!Infinite() && local >= d * Passes()) {
        pass = Passes() - 1;
        pos = d;
        return;
    }
    const double p = std::floor(local / d);
    // The cap keeps the conversion to int in range.
    pass = p >= 2e9 ? 2000000000 : int(p);
    pos = std::clamp(local - double(pass) * d, 0.0, d);
}

double TweenCore::Mapped(int pass, double pos) const {
    // The "not begun" mark goes through uneased, so Render can tell it from progress 0.
    if (pos < 0) return -1;
    double f = duration > 0 ? pos / double(duration) : 1.0;
    // Odd passes run mirrored before easing: 0.5 of 2 seconds is 0.25, shown as 0.75.
    if (loopType == LoopType::Yoyo && pass % 2 == 1) f = 1 - f;
    return EaseValue(ease, float(f), overshoot);
}

void TweenCore::RenderPass(int pass, double from, double to, bool fire) {
    Render(Mapped(pass, from), Mapped(pass, to), fire);
}

void TweenCore::Goto(double t, bool fire) {
    if (killed || m_busy) return;
    double local = t - double(delay);
    if (local < 0) {
        if (!m_started) return;
        local = 0; // rewound into its delay by a reversing sequence: shows its start
    }
    EnsureStarted(fire);
    if (killed) return;

    m_busy = true;
    const double d = std::max(duration, 0.0f);
    int tp = 0;
    double tpos = 0;
    Split(local, tp, tpos);
    auto stop = [this] { return killed; };
    const bool forward = tp > m_pass || (tp == m_pass && tpos >= m_pos);
    if (forward) {
        // Finishes each pass left behind. With 1-second passes, going from 0.9 to 2.2 ends pass 0,
        // plays pass 1 whole and leaves 0.2 of pass 2 for the final render below.
        while (m_pass < tp && !stop()) {
            RenderPass(m_pass, m_pos, d, fire);
            m_pos = d;
            if (stop()) break;
            if (fire) Call(onStepComplete);
            if (stop()) break;
            ++m_pass;
            if (loopType == LoopType::Restart) {
                RewindPass();
                m_pos = -1;
            } else {
                m_pos = 0;
            }
        }
    } else {
        while (m_pass > tp && !stop()) {
            RenderPass(m_pass, m_pos, 0, fire);
            --m_pass;
            m_pos = d;
            // Going back over a restart, the earlier pass is first shown at its end, silently, so
            // that it can then be rewound from there.
            if (loopType == LoopType::Restart && !stop()) RenderPass(m_pass, -1, d, false);
        }
    }
    if (!stop()) {
        const double from = m_pos;
        m_pos = tpos;
        RenderPass(m_pass, from, tpos, fire);
    }
    const bool atEnd = !Infinite() && m_pass == Passes() - 1 && m_pos >= d;
    // Still busy: a Complete asked from OnUpdate waits until this move is done.
    if (fire && !killed) Call(onUpdate);
    m_busy = false;
    if (killed) return;
    if (atEnd && !completed) {
        // Set before the callbacks, so a CompleteNow called from one of them returns at once.
        completed = true;
        if (fire) Call(onStepComplete);
        if (fire && !killed) Call(onComplete);
    } else if (!atEnd) {
        completed = false;
    }
    if (m_pendingComplete && !killed) {
        m_pendingComplete = false;
        const bool kill = std::exchange(m_pendingKill, false);
        CompleteNow();
        if (kill) Kill(false);
    }
}

void TweenCore::CompleteNow() {
    if (killed || completed) return;
    if (m_busy) {
        m_pendingComplete = true;
        return;
    }
    if (!Infinite()) {
        m_elapsed = FullDuration();
        Goto(m_elapsed, true);
        return;
    }
    EnsureStarted(true);
    if (killed) return;
    // An endless loop has no last pass; completing it finishes the pass it is in.
    const double d = std::max(duration, 0.0f);
    m_busy = true;
    const double from = m_pos;
    m_pos = d;
    RenderPass(m_pass, from, d, true);
    completed = true;
    if (!killed) Call(onUpdate);
    m_busy = false;
    m_pendingComplete = false;
    if (!killed) Call(onStepComplete);
    if (!killed) Call(onComplete);
    if (std::exchange(m_pendingKill, false)) Kill(false);
}

void TweenCore::Kill(bool complete) {
    if (killed) return;
    if (complete) {
        if (m_busy) {
            m_pendingComplete = true;
            m_pendingKill = true;
            return;
        }
        CompleteNow();
        if (killed) return;
    }
    // Set before onKill runs, so a Kill from inside it does nothing.
    killed = true;
    Call(onKill);
}

void TweenCore::Release() {
    onStart = onUpdate = onStepComplete = onComplete = onKill = nullptr;
}

} // namespace engine
