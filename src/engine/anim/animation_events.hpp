#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/object.hpp"

namespace engine {

class Component;

/// The receivers of a player's animation events, by function name.
class AnimationEvents {
public:
    /// Adds a receiver of `function`. With `receiver` it is called only while that component lives.
    void Register(std::string function, std::function<void()> call, Component* receiver = nullptr);
    void Unregister(std::string_view function);
    /// Calls every live receiver of `function` in the order they were added; false, with one
    /// warning per name, when there is none.
    bool Dispatch(const std::string& function);

private:
    struct Receiver {
        std::function<void()> call;
        Ref<Component> receiver;
        bool bound = false;
    };
    std::unordered_map<std::string, std::vector<Receiver>> m_receivers;
    std::unordered_set<std::string> m_warned;
};

} // namespace engine
