#include "engine/anim/sequence_core.hpp"

#include <algorithm>

#include "engine/core/log.hpp"

namespace engine {

bool SequenceCore::Add(double atSeconds, const std::shared_ptr<TweenCore>& tween) {
    if (started()) {
        Log::Warning("tween sequence: items cannot be added once it has started");
        return false;
    }
    if (!tween || tween->killed || tween->nested || tween->started() || tween.get() == this) {
        Log::Warning("tween sequence: only a fresh tween can be added");
        return false;
    }
    if (tween->Infinite()) {
        // An endless item would make the sequence endless at that point and hide what follows.
        Log::Warning("tween sequence: an endlessly looping tween plays one pass inside a sequence");
        tween->loops = 1;
    }
    atSeconds = std::max(atSeconds, 0.0);
    tween->nested = true;
    m_items.push_back({atSeconds, tween, {}});
    m_lastStart = atSeconds;
    m_end = std::max(m_end, atSeconds + tween->FullDuration());
    duration = float(m_end);
    return true;
}

void SequenceCore::AddCallback(double atSeconds, std::function<void()> callback) {
    if (started()) {
        Log::Warning("tween sequence: items cannot be added once it has started");
        return;
    }
    atSeconds = std::max(atSeconds, 0.0);
    m_items.push_back({atSeconds, nullptr, std::move(callback)});
    m_lastStart = atSeconds;
    m_end = std::max(m_end, atSeconds);
    duration = float(m_end);
}

void SequenceCore::AddInterval(double seconds) {
    if (started()) return;
    m_lastStart = m_end;
    m_end += std::max(seconds, 0.0);
    duration = float(m_end);
}

bool SequenceCore::Targets(const GameObject* obj) const {
    if (TweenCore::Targets(obj)) return true;
    for (const Item& it : m_items)
        if (it.tween && it.tween->Targets(obj)) return true;
    return false;
}

void SequenceCore::Startup() {
    // Items run in time order; ties keep the order they were added, so a later tween of the
    // same property wins at a shared instant.
    std::stable_sort(m_items.begin(), m_items.end(), [](const Item& a, const Item& b) { return a.start < b.start; });
}

void SequenceCore::Render(double from, double to, bool fire) {
    const double d = std::max(double(duration), 0.0);
    const double f = from < 0 ? -1 : std::clamp(from, 0.0, 1.0) * d;
    Play(f, std::clamp(to, 0.0, 1.0) * d, fire);
}

void SequenceCore::Release() {
    TweenCore::Release();
    for (Item& it : m_items) {
        if (it.tween) it.tween->Release();
        it.callback = nullptr;
    }
}

void SequenceCore::RewindPass() { Play(std::max(double(duration), 0.0), 0, false); }

void SequenceCore::Play(double from, double to, bool fire) {
    // `from` is -1 when the pass has just begun, so items at 0 are reached too. Frame times
    // summed in float fall a hair short of an item's time, so the window reaches a hair further
    // in the direction of play: a callback is passed once (the next window starts a hair further
    // on too), and a tween a hair from its end is put at its end. Touching a tween once more at a
    // boundary changes nothing.
    constexpr double kSlack = 1e-6;
    auto place = [&](const Item& it, double full) {
        double t = to - it.start;
        if (t + kSlack >= full) t = full;
        if (t - kSlack <= 0) t = 0;
        it.tween->Goto(std::clamp(t, 0.0, full), fire);
    };
    const bool forward = to >= from;
    const double shift = forward ? kSlack : -kSlack;
    const double lo = from < 0 ? from : from + shift;
    const double hi = to + shift;
    if (forward) {
        for (size_t i = 0; i < m_items.size() && !killed; ++i) {
            const Item& it = m_items[i];
            if (it.callback) {
                if (fire && lo < it.start && it.start <= hi) {
                    auto cb = it.callback;
                    cb();
                }
                continue;
            }
            const double full = it.tween->FullDuration();
            if (it.start <= hi && it.start + full > from - kSlack && !it.tween->TargetLost()) place(it, full);
        }
    } else {
        for (size_t i = m_items.size(); i-- > 0 && !killed;) {
            const Item& it = m_items[i];
            if (it.callback) {
                if (fire && hi <= it.start && it.start < lo) {
                    auto cb = it.callback;
                    cb();
                }
                continue;
            }
            const double full = it.tween->FullDuration();
            if (it.start < from + kSlack && it.start + full >= to - kSlack && !it.tween->TargetLost()) place(it, full);
        }
    }
}

} // namespace engine
