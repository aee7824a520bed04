#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/tween_core.hpp"

namespace engine {

/// A timeline of tweens and callbacks, each at a start time; its passes loop and ease like any
/// tween (linear by default, so the items keep their own timing). Items are added before the
/// sequence first plays.
class SequenceCore : public TweenCore {
public:
    SequenceCore() { ease = Ease::Linear; }

    /// Places a tween (not yet playing, not in another sequence) at `atSeconds`.
    bool Add(double atSeconds, const std::shared_ptr<TweenCore>& tween);
    void AddCallback(double atSeconds, std::function<void()> callback);
    /// Lengthens the timeline by `seconds` of nothing.
    void AddInterval(double seconds);
    /// Seconds from the start to the end of the last item.
    double end() const { return m_end; }
    /// Start of the item added last (where a joined tween goes).
    double lastStart() const { return m_lastStart; }
    bool Targets(const GameObject* obj) const override;
    void Release() override;

protected:
    void Startup() override;
    void Render(double from, double to, bool fire) override;
    void RewindPass() override;

private:
    struct Item {
        double start = 0;
        std::shared_ptr<TweenCore> tween;
        std::function<void()> callback;
    };
    void Play(double from, double to, bool fire);

    std::vector<Item> m_items;
    double m_end = 0;
    double m_lastStart = 0;
};

} // namespace engine
