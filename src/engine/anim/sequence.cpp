/*
 * Builds a timeline through a chainable handle. Each call works out a start time from the core's
 * current end or last start and hands the item to SequenceCore, which checks and stores it. With
 * no core, or a killed one, calls change nothing.
 */
#include "engine/anim/sequence.hpp"

#include "engine/anim/sequence_core.hpp"

namespace engine {

Sequence::Sequence(std::shared_ptr<SequenceCore> core) : Tween(std::move(core)) {}

SequenceCore* Sequence::seq() const {
    if (!m_core || m_core->killed) return nullptr;
    // The cast relies on the constructor taking only a SequenceCore.
    return static_cast<SequenceCore*>(m_core.get());
}

Sequence& Sequence::Append(const Tween& tween) {
    if (auto* s = seq()) s->Add(s->end(), tween.core());
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (auto* s = seq()) s->Add(s->lastStart(), tween.core());
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
    if (auto* s = seq()) s->Add(atSeconds, tween.core());
    return *this;
}

// The gap also counts as the last item, so a Join right after it starts where the gap begins.
Sequence& Sequence::AppendInterval(float seconds) {
    if (auto* s = seq()) s->AddInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (auto* s = seq()) s->AddCallback(s->end(), std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
    if (auto* s = seq()) s->AddCallback(atSeconds, std::move(callback));
    return *this;
}

} // namespace engine
