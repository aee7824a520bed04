#include "scenes/deferred_loads.hpp"

namespace game {
using namespace engine;

Ref<DeferredLoads> DeferredLoads::instance;

void DeferredLoads::Awake() {
    if (!instance) instance = this;
}

void DeferredLoads::Update() {
    // Reading these was the largest piece of a launch before the splash showed; nothing uses
    // them until the game scene loads, seconds later, so the first frame does not wait for them.
    if (++m_framesSeen >= 2) LoadNow();
}

void DeferredLoads::Add(std::function<void()> step) {
    if (m_loaded) step();
    else m_steps.push_back(std::move(step));
}

void DeferredLoads::LoadNow() {
    if (m_loaded) return;
    // Marked first: broken content stops start-up once, not again at every later frame.
    m_loaded = true;
    SetEnabled(false);
    std::vector<std::function<void()>> steps;
    steps.swap(m_steps);
    for (auto& step : steps) step();
}

} // namespace game
