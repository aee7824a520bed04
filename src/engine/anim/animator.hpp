#pragma once
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.hpp"
#include "engine/anim/animation_events.hpp"
#include "engine/anim/animator_rule.hpp"
#include "engine/anim/clip_player.hpp"
#include "engine/core/component.hpp"

namespace engine {

/// A small animation state machine on its object. States are clips (named after them); rules map
/// parameters (triggers, integers, floats, bools) to the state to play, checked in the order they
/// were added, at most one move a frame, in the systems update after Update. In the first frame
/// after it is enabled it enters `defaultState` (unless a state was played meanwhile). A state that does not loop may name a state to follow when it ends; a
/// state may instead be held at the point a float parameter gives (0..1 of its length).
class Animator : public Component {
public:
    std::string defaultState;     ///< entered on enable; the first state added, unless set
    float speed = 1;              ///< playback rate; below 0 counts as 0
    bool ignoreTimeScale = false; ///< plays on unscaled time

    /// Adds a state playing `clip`; `next` (if given) follows when a clip that does not loop ends.
    void AddState(std::shared_ptr<AnimationClip> clip, std::string next = {});
    void AddRule(AnimatorRule rule);
    /// Holds `state` at normalized time = the float `parameter` (clamped to 0..1) while it is current.
    void BindTime(std::string state, std::string parameter);

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool GetTrigger(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;

    /// Enters a state now, from its start; false (warning) when unknown.
    bool Play(std::string_view state);
    const std::string& currentState() const { return m_current; }
    bool IsInState(std::string_view state) const { return m_current == state; }
    /// The current state's clip is running (not ended, not held by a float).
    bool isPlaying() const { return m_player.playing(); }

    /// Makes `function` events call `call`; with `receiver`, only while that component lives.
    void RegisterEvent(std::string function, std::function<void()> call, Component* receiver = nullptr);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct State {
        std::shared_ptr<AnimationClip> clip;
        std::string next;
        std::string timeParameter;
    };
    const State* FindState(std::string_view name) const;
    bool Holds(const AnimatorCondition& c) const;
    void Enter(const std::string& name);
    void EnsureTicking();
    void Tick(float scaled, float unscaled);

    std::map<std::string, State, std::less<>> m_states;
    std::vector<AnimatorRule> m_rules;
    std::set<std::string, std::less<>> m_triggers;
    std::map<std::string, int, std::less<>> m_ints;
    std::map<std::string, float, std::less<>> m_floats;
    std::map<std::string, bool, std::less<>> m_bools;
    std::string m_current;
    ClipPlayer m_player;
    AnimationEvents m_events;
    bool m_ticking = false;
    bool m_enterDefaultPending = false;
};

} // namespace engine
