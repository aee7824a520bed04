/*
 * Runs a state machine whose states are clips, all played by one m_player. Each tick enters the
 * default state if that is pending, takes at most one rule, then either samples the clip at a
 * bound parameter or advances it and moves to the following state at its end. The parameter
 * setters only store values; they take effect when a later tick or Enter reads them.
 */
#include "engine/anim/animator.hpp"

#include <algorithm>

#include "engine/anim/anim_system.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"

namespace engine {

void Animator::AddState(std::shared_ptr<AnimationClip> clip, std::string next) {
    if (!clip) return;
    std::string name = clip->name;
    // A second clip of the same name replaces the state's clip and `next`, but the entry keeps its
    // time parameter.
    State& s = m_states[name];
    s.clip = std::move(clip);
    s.next = std::move(next);
    if (defaultState.empty()) defaultState = name;
}

void Animator::AddRule(AnimatorRule rule) { m_rules.push_back(std::move(rule)); }

// The state has to be added first; for an unknown one the binding is not remembered, only warned
// about.
void Animator::BindTime(std::string state, std::string parameter) {
    auto it = m_states.find(state);
    if (it == m_states.end()) {
        Log::Warning("animator of " + gameObject().name + ": no state '" + state + "' to bind to '" + parameter + "'");
        return;
    }
    it->second.timeParameter = std::move(parameter);
}

// Triggers are a set, so setting one twice before it is used counts once. It stays set until a
// rule uses it up or ResetTrigger removes it.
void Animator::SetTrigger(std::string_view name) { m_triggers.emplace(name); }

void Animator::ResetTrigger(std::string_view name) {
    auto it = m_triggers.find(name);
    if (it != m_triggers.end()) m_triggers.erase(it);
}

bool Animator::GetTrigger(std::string_view name) const { return m_triggers.find(name) != m_triggers.end(); }

void Animator::SetInteger(std::string_view name, int value) {
    // The map's transparent comparison looks the name up without building a string; one is made
    // only for a new name.
    auto it = m_ints.find(name);
    if (it == m_ints.end()) m_ints.emplace(std::string(name), value);
    else it->second = value;
}

int Animator::GetInteger(std::string_view name) const {
    auto it = m_ints.find(name);
    // A parameter that was never set reads as 0, so an IntEquals 0 condition holds from the start.
    return it == m_ints.end() ? 0 : it->second;
}

void Animator::SetFloat(std::string_view name, float value) {
    auto it = m_floats.find(name);
    if (it == m_floats.end()) m_floats.emplace(std::string(name), value);
    else it->second = value;
}

float Animator::GetFloat(std::string_view name) const {
    auto it = m_floats.find(name);
    return it == m_floats.end() ? 0.0f : it->second;
}

void Animator::SetBool(std::string_view name, bool value) {
    auto it = m_bools.find(name);
    if (it == m_bools.end()) m_bools.emplace(std::string(name), value);
    else it->second = value;
}

bool Animator::GetBool(std::string_view name) const {
    auto it = m_bools.find(name);
    return it != m_bools.end() && it->second;
}

const Animator::State* Animator::FindState(std::string_view name) const {
    auto it = m_states.find(name);
    return it == m_states.end() ? nullptr : &it->second;
}

bool Animator::Play(std::string_view state) {
    if (!FindState(state)) {
        Log::Warning("animator of " + gameObject().name + ": no state '" + std::string(state) + "'");
        return false;
    }
    EnsureTicking();
    // Otherwise the next tick would replace this state with the default one.
    m_enterDefaultPending = false;
    Enter(std::string(state));
    return true;
}

void Animator::Enter(const std::string& name) {
    const State* s = FindState(name);
    if (!s) return;
    m_current = name;
    m_player.Play(gameObject(), s->clip);
    // A bound state is held instead of played: with the parameter at 0.25 and a clip of 2 s, it is
    // sampled at 0.5 s.
    if (!s->timeParameter.empty()) {
        m_player.Stop();
        m_player.SampleAt(Mathf::Clamp01(GetFloat(s->timeParameter)) * s->clip->length());
    }
}

bool Animator::Holds(const AnimatorCondition& c) const {
    using K = AnimatorCondition::Kind;
    switch (c.kind) {
    case K::Trigger: return GetTrigger(c.parameter);
    case K::IntEquals: return GetInteger(c.parameter) == int(c.value);
    case K::IntNotEquals: return GetInteger(c.parameter) != int(c.value);
    case K::IntGreater: return GetInteger(c.parameter) > int(c.value);
    case K::IntLess: return GetInteger(c.parameter) < int(c.value);
    case K::FloatGreater: return GetFloat(c.parameter) > c.value;
    case K::FloatLess: return GetFloat(c.parameter) < c.value;
    case K::BoolTrue: return GetBool(c.parameter);
    case K::BoolFalse: return !GetBool(c.parameter);
    }
    return false;
}

void Animator::RegisterEvent(std::string function, std::function<void()> call, Component* receiver) {
    m_events.Register(std::move(function), std::move(call), receiver);
}

void Animator::Awake() { EnsureTicking(); }

void Animator::OnEnable() { m_enterDefaultPending = true; }

// The current state's name, the parameters and any set triggers survive a disable; enabling again
// still goes back to the default state.
void Animator::OnDisable() {
    m_enterDefaultPending = false;
    m_player.Stop();
}

void Animator::EnsureTicking() {
    if (m_ticking) return;
    m_ticking = true;
    AnimSystem::AddTicker(this, [this](float scaled, float unscaled) { Tick(scaled, unscaled); });
}

void Animator::Tick(float scaled, float unscaled) {
    if (m_enterDefaultPending) {
        m_enterDefaultPending = false;
        // With an unknown default nothing is entered, but the rules below can still pick a state.
        if (FindState(defaultState)) Enter(defaultState);
    }
    for (const AnimatorRule& rule : m_rules) {
        if (!rule.from.empty() && rule.from != m_current) continue;
        bool usesTrigger = false;
        bool holds = true;
        for (const AnimatorCondition& c : rule.when) {
            // The flag may miss triggers listed after a failed condition, which does no harm, as
            // such a rule is skipped anyway.
            if (c.kind == AnimatorCondition::Kind::Trigger) usesTrigger = true;
            if (!Holds(c)) {
                holds = false;
                break;
            }
        }
        // Without the current-state test, a rule on a bool that stays true would restart its clip
        // every frame. A rule to an unknown state is passed over before its triggers are used up,
        // so they stay set for later rules.
        if (!holds || (!usesTrigger && rule.to == m_current) || !FindState(rule.to)) continue;
        // Triggers are used up only by the rule that is taken: if two rules wait for the same
        // trigger, the earlier one wins and the other does not fire.
        for (const AnimatorCondition& c : rule.when)
            if (c.kind == AnimatorCondition::Kind::Trigger) ResetTrigger(c.parameter);
        const std::string to = rule.to; // a track's setter run by Enter may add rules
        Enter(to);
        // Leaving the loop here also matters because Enter may have changed m_rules, which would
        // invalidate the iteration.
        break;
    }

    const State* s = FindState(m_current);
    if (!s) return;
    if (!s->timeParameter.empty()) {
        // Sampled anew each tick so the pose follows the parameter; a value of 1.5 counts as 1,
        // the clip's end. Time and speed play no part, and no events are dispatched from this
        // path.
        m_player.SampleAt(Mathf::Clamp01(GetFloat(s->timeParameter)) * s->clip->length());
        return;
    }
    if (!m_player.playing()) return;
    // Copied before advancing, because an event receiver may add this state again and so change
    // its `next`.
    const std::string next = s->next;
    const float dt = (ignoreTimeScale ? unscaled : scaled) * std::max(speed, 0.0f);
    const bool ended = m_player.Advance(dt, [this](const std::string& f) {
        if (!IsDestroyed()) m_events.Dispatch(f);
    });
    // An event receiver may have destroyed this component during the advance, so it must not enter
    // another state then.
    if (ended && !next.empty() && !IsDestroyed()) Enter(next);
}

} // namespace engine
