#pragma once
#include <functional>
#include <vector>

#include "engine/core/component.hpp"

namespace game {

/// Content the splash does not show (the catalogues, the game's music), read in this component's
/// second frame, after the first one has been shown, or at once with `LoadNow`. A step that finds
/// broken content throws engine::ContentError from there, which stops start-up.
class DeferredLoads : public engine::Component {
public:
    static engine::Ref<DeferredLoads> instance;

    void Awake() override;
    void Update() override;
    /// Steps run in the order added; one added after the loads ran runs at once.
    void Add(std::function<void()> step);
    /// Runs every step not run yet.
    void LoadNow();
    bool loaded() const { return m_loaded; }

private:
    std::vector<std::function<void()>> m_steps;
    int m_framesSeen = 0;
    bool m_loaded = false;
};

} // namespace game
