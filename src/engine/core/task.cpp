/*
 * Records what a suspended task waits for and decides when it may go on. Each `await_transform`
 * overload stores a kind, the current frame and a clock target or condition in the promise. The
 * frame loop asks `Ready()` of the innermost task, and the awaiter clears the wait on resumption.
 */
#include "engine/core/task.hpp"

#include "engine/core/time.hpp"

namespace engine {

bool TaskWait::Ready() const {
    if (kind == Kind::None) return true;
    // A wait recorded in frame 7 can pass in frame 8 at the earliest, even for zero seconds.
    if (Time::frameCount <= frame) return false;
    switch (kind) {
    case Kind::Frame: return true;
    // The slack absorbs float rounding: a target of 2.0 already passes at 1.99995.
    case Kind::Scaled: return double(Time::time) >= until - 1e-4;
    case Kind::Realtime: return double(Time::unscaledTime) >= until - 1e-4;
    case Kind::Until: return condition && condition();
    case Kind::While: return !condition || !condition();
    case Kind::None: return true;
    }
    return true;
}

Task::promise_type::WaitAwaiter Task::promise_type::await_transform(WaitForSeconds w) {
    wait = {TaskWait::Kind::Scaled, Time::frameCount, double(Time::time) + w.seconds, {}};
    return {this};
}
Task::promise_type::WaitAwaiter Task::promise_type::await_transform(WaitForSecondsRealtime w) {
    wait = {TaskWait::Kind::Realtime, Time::frameCount, double(Time::unscaledTime) + w.seconds, {}};
    return {this};
}
Task::promise_type::WaitAwaiter Task::promise_type::await_transform(NextFrame) {
    wait = {TaskWait::Kind::Frame, Time::frameCount, 0, {}};
    return {this};
}
Task::promise_type::WaitAwaiter Task::promise_type::await_transform(WaitUntil w) {
    wait = {TaskWait::Kind::Until, Time::frameCount, 0, std::move(w.condition)};
    return {this};
}
Task::promise_type::WaitAwaiter Task::promise_type::await_transform(WaitWhile w) {
    wait = {TaskWait::Kind::While, Time::frameCount, 0, std::move(w.condition)};
    return {this};
}

void Task::promise_type::TaskAwaiter::await_resume() {
    // Unlinked before any rethrow, so this task counts as the innermost one again even if it
    // catches the child's error.
    self.promise().child = {};
    if (inner && inner.promise().error) std::rethrow_exception(inner.promise().error);
}

} // namespace engine
