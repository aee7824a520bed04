/*
 * Forwards each call to a core shared by the copies of a handle, so a change made through one copy
 * shows in the others. An empty handle ignores setters and controls, and its queries give false, 0
 * or null. Delay and loops are fixed once the core has started; the ease, time scale choice,
 * target and callbacks are still stored after that.
 */
#include "engine/anim/tween.hpp"

#include "engine/core/game_object.hpp"

namespace engine {

Tween& Tween::SetEase(Ease ease, float overshoot) {
    if (m_core) {
        m_core->ease = ease;
        m_core->overshoot = overshoot;
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // A negative delay becomes 0.
    if (m_core && !m_core->started()) m_core->delay = seconds > 0 ? seconds : 0;
    return *this;
}

// Any negative count is stored as -1. A nested tween keeps its count but still takes the loop
// type.
Tween& Tween::SetLoops(int count, LoopType type) {
    if (m_core && !m_core->started()) {
        // A nested tween's place in its sequence was fixed when it was added.
        if (!m_core->nested) m_core->loops = count < 0 ? -1 : count;
        m_core->loopType = type;
    }
    return *this;
}

Tween& Tween::SetUpdate(bool ignoreTimeScale) {
    if (m_core) m_core->ignoreTimeScale = ignoreTimeScale;
    return *this;
}

// Passing null unbinds the tween, as hasTarget is cleared along with the target.
Tween& Tween::SetTarget(GameObject* target) {
    if (m_core) {
        m_core->target = target;
        m_core->hasTarget = target != nullptr;
    }
    return *this;
}

// Each callback setter holds one function, so a second call replaces the first.
Tween& Tween::OnStart(std::function<void()> callback) {
    if (m_core) m_core->onStart = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (m_core) m_core->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> callback) {
    if (m_core) m_core->onStepComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (m_core) m_core->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    if (m_core) m_core->onKill = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) {
    if (m_core) m_core->Kill(complete);
}

// A nested tween is completed without being killed here, because its sequence still holds it; any
// other goes through Kill(true).
void Tween::Complete() {
    if (!m_core || m_core->killed) return;
    if (m_core->nested) {
        m_core->CompleteNow();
        return;
    }
    m_core->Kill(true);
}

void Tween::Pause() {
    if (m_core) m_core->paused = true;
}

void Tween::Play() {
    if (m_core) m_core->paused = false;
}

// A paused tween still counts as active; only IsPlaying looks at the pause.
bool Tween::IsActive() const { return m_core && !m_core->killed && !m_core->completed && !m_core->TargetLost(); }

bool Tween::IsPlaying() const { return IsActive() && !m_core->paused; }

bool Tween::IsComplete() const { return m_core && m_core->completed; }

float Tween::Duration(bool includeLoops) const {
    if (!m_core) return 0;
    return includeLoops ? float(m_core->FullDuration()) : m_core->duration;
}

float Tween::Elapsed() const { return m_core ? float(m_core->elapsed()) : 0; }

GameObject* Tween::target() const { return m_core ? m_core->target.get() : nullptr; }

} // namespace engine
