#pragma once
#include <string>
#include <utility>
#include <vector>

namespace engine {

/// One test of an animator parameter.
struct AnimatorCondition {
    enum class Kind { Trigger, IntEquals, IntNotEquals, IntGreater, IntLess, FloatGreater, FloatLess, BoolTrue, BoolFalse };
    Kind kind = Kind::Trigger;
    std::string parameter;
    float value = 0;

    static AnimatorCondition Trigger(std::string name) { return {Kind::Trigger, std::move(name), 0}; }
    static AnimatorCondition IntEquals(std::string name, int v) { return {Kind::IntEquals, std::move(name), float(v)}; }
    static AnimatorCondition IntNotEquals(std::string name, int v) { return {Kind::IntNotEquals, std::move(name), float(v)}; }
    static AnimatorCondition IntGreater(std::string name, int v) { return {Kind::IntGreater, std::move(name), float(v)}; }
    static AnimatorCondition IntLess(std::string name, int v) { return {Kind::IntLess, std::move(name), float(v)}; }
    static AnimatorCondition FloatGreater(std::string name, float v) { return {Kind::FloatGreater, std::move(name), v}; }
    static AnimatorCondition FloatLess(std::string name, float v) { return {Kind::FloatLess, std::move(name), v}; }
    static AnimatorCondition BoolIs(std::string name, bool v) { return {v ? Kind::BoolTrue : Kind::BoolFalse, std::move(name), 0}; }
};

/// "When every condition holds (and the animator is in `from`, if given), play state `to`."
/// A rule with a trigger fires once per setting of it, even into the state already playing; the
/// trigger is used up. A rule without one moves only into a state that is not already current.
struct AnimatorRule {
    AnimatorRule(std::string to, std::vector<AnimatorCondition> when, std::string from = {})
        : to(std::move(to)), when(std::move(when)), from(std::move(from)) {}

    std::string to;
    std::vector<AnimatorCondition> when;
    std::string from; ///< empty: from any state
};

} // namespace engine
