/*
 * Counts a timer down in Update and, at zero, runs the caller's callback and then removes the
 * timer's own game object.
 */
#include "mediation/request_time_out.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"

namespace TorvexMediation {
using namespace engine;

void RequestTimeOut::StartTimer(int seconds, std::function<void()> callback) {
    TimeOut = float(seconds);
    StartTime = true;
    TimerFinished.push_back(std::move(callback));
    // Queued last so that the caller's callback runs before the object is destroyed.
    TimerFinished.push_back([this] { DestroyThisTimer(); });
}

void RequestTimeOut::DestroyThisTimer() { GameObject::Destroy(&gameObject()); }

void RequestTimeOut::Start() { GameObject::DontDestroyOnLoad(&gameObject()); }

void RequestTimeOut::Update() {
    if (!StartTime) return;
    // A timer of 0 seconds fires on the first Update after StartTimer.
    TimeOut -= Time::deltaTime;
    if (TimeOut > 0) return;
    StartTime = false;
    // Copied first: the last callback destroys this component.
    auto callbacks = TimerFinished;
    for (auto& c : callbacks)
        if (c) c();
}

} // namespace TorvexMediation
