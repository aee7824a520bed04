#include "engine/anim/anim_system.hpp"

#include <algorithm>

#include "engine/anim/tween_core.hpp"
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/time.hpp"
#include "engine/core/world.hpp"

namespace engine {

namespace {

struct Ticker {
    Ref<Component> owner;
    std::function<void(float, float)> tick;
};

struct State {
    std::vector<std::shared_ptr<TweenCore>> tweens;
    std::vector<Ticker> tickers;
    bool hooked = false;
};

State& S() {
    // Never destroyed: the world's event keeps calling in until the process ends.
    static State* s = new State();
    return *s;
}

void Drop(State& s) {
    s.tweens.clear();
    s.tickers.clear();
}

} // namespace

void AnimSystem::Hook() {
    State& s = S();
    if (s.hooked) return;
    s.hooked = true;
    World::Get().onSystemsUpdate.Subscribe([](float dt) { Tick(dt); });
    // Tweens and tickers belong to the world that made them.
    World::Get().onReset.Subscribe([] { Drop(S()); });
}

void AnimSystem::AddTween(std::shared_ptr<TweenCore> tween) {
    if (!tween) return;
    Hook();
    S().tweens.push_back(std::move(tween));
}

void AnimSystem::AddTicker(Component* owner, std::function<void(float, float)> tick) {
    if (!owner || !tick) return;
    Hook();
    S().tickers.push_back({Ref<Component>(owner), std::move(tick)});
}

const std::vector<std::shared_ptr<TweenCore>>& AnimSystem::tweens() { return S().tweens; }

void AnimSystem::Clear() {
    S().tweens.clear();
    S().tickers.clear();
}

void AnimSystem::Tick(float scaledSeconds) {
    State& s = S();
    const float unscaled = Time::unscaledDeltaTime;

    // Index loops over the counts at entry: what a callback adds starts next frame, and the
    // vectors may grow (and move) under us.
    const size_t nt = s.tweens.size();
    for (size_t i = 0; i < nt && i < s.tweens.size(); ++i) {
        std::shared_ptr<TweenCore> t = s.tweens[i];
        if (!t->killed && !t->nested) t->Tick(scaledSeconds, unscaled);
    }
    std::erase_if(s.tweens, [](const std::shared_ptr<TweenCore>& t) {
        if (t->nested) return true;
        if (!t->killed && !t->TargetLost()) return false;
        t->Release();
        return true;
    });

    const size_t nk = s.tickers.size();
    for (size_t i = 0; i < nk && i < s.tickers.size(); ++i) {
        Component* c = s.tickers[i].owner.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        // Held for the call: an event callback inside it may destroy the component at once.
        std::shared_ptr<Object> keep = c->shared_from_this();
        auto tick = s.tickers[i].tick;
        tick(scaledSeconds, unscaled);
    }
    std::erase_if(s.tickers, [](const Ticker& k) { return !k.owner; });
}

} // namespace engine
