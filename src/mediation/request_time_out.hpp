#pragma once
#include <functional>
#include <vector>

#include "engine/core/component.hpp"

namespace TorvexMediation {

/// A one-shot countdown on its own object: runs its callbacks when the time is up, then
/// destroys the object.
class RequestTimeOut : public engine::Component {
public:
    float TimeOut = 0;   ///< seconds left (game time)
    bool StartTime = false;
    std::vector<std::function<void()>> TimerFinished;

    void StartTimer(int seconds, std::function<void()> callback);
    void DestroyThisTimer();

    void Start() override;
    void Update() override;
};

} // namespace TorvexMediation
