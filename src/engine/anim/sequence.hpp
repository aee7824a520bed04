#pragma once
#include <functional>

#include "engine/anim/tween.hpp"

namespace engine {

class SequenceCore;

/// A tween made of tweens and callbacks on a timeline (Tweens::NewSequence). Build it in the
/// frame it is made; a tween added to it is played by the sequence only.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<SequenceCore> core);

    /// Adds `tween` at the current end.
    Sequence& Append(const Tween& tween);
    /// Adds `tween` at the start time of the item added last.
    Sequence& Join(const Tween& tween);
    /// Adds `tween` at `atSeconds` from the start, whatever else runs then.
    Sequence& Insert(float atSeconds, const Tween& tween);
    /// Adds `seconds` of nothing at the end.
    Sequence& AppendInterval(float seconds);
    /// Calls `callback` when the timeline reaches the current end.
    Sequence& AppendCallback(std::function<void()> callback);
    /// Calls `callback` when the timeline reaches `atSeconds`.
    Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

private:
    SequenceCore* seq() const;
};

} // namespace engine
