#pragma once
#include "engine/core/std_compat.hpp"
#include <exception>
#include <functional>
#include <utility>

namespace engine {

/// Suspends a task for `seconds` of scaled time (affected by Time::timeScale).
struct WaitForSeconds { float seconds; };
/// Suspends a task for `seconds` of unscaled time.
struct WaitForSecondsRealtime { float seconds; };
/// Suspends a task until the next frame.
struct NextFrame {};
/// Suspends a task until the condition holds (checked once a frame).
struct WaitUntil { std::function<bool()> condition; };
/// Suspends a task while the condition holds (checked once a frame).
struct WaitWhile { std::function<bool()> condition; };

/// What a suspended task waits for.
struct TaskWait {
    enum class Kind { None, Frame, Scaled, Realtime, Until, While } kind = Kind::None;
    int frame = 0;           ///< frame in which it suspended; nothing resumes in the same frame
    double until = 0;        ///< clock value to reach, seconds
    std::function<bool()> condition;
    bool Ready() const;
};

/// A frame-stepped task: a C++20 coroutine started by Component::StartCoroutine, resumed by the
/// frame loop, owned by its component and stopped with it. A task may `co_await` another task.
class Task {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        TaskWait wait;
        Handle child;                       ///< task this one awaits, if any
        std::coroutine_handle<> continuation; ///< task that awaits this one, if any
        std::exception_ptr error;

        Task get_return_object() { return Task{Handle::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle h) noexcept {
                if (auto c = h.promise().continuation) return c;
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        struct WaitAwaiter {
            promise_type* p;
            bool await_ready() const noexcept { return false; }
            void await_suspend(std::coroutine_handle<>) const noexcept {}
            void await_resume() const noexcept { p->wait = {}; }
        };
        WaitAwaiter await_transform(WaitForSeconds w);
        WaitAwaiter await_transform(WaitForSecondsRealtime w);
        WaitAwaiter await_transform(NextFrame);
        WaitAwaiter await_transform(WaitUntil w);
        WaitAwaiter await_transform(WaitWhile w);

        // The awaited Task (a temporary of the co_await expression) keeps owning the child frame.
        struct TaskAwaiter {
            Handle self;
            Handle inner;
            bool await_ready() const noexcept;
            std::coroutine_handle<> await_suspend(Handle) noexcept;
            void await_resume();
        };
        TaskAwaiter await_transform(Task&& t);
    };

    Task() = default;
    Task(Task&& o) noexcept : m_h(std::exchange(o.m_h, {})) {}
    Task& operator=(Task&& o) noexcept {
        if (this != &o) {
            if (m_h) m_h.destroy();
            m_h = std::exchange(o.m_h, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    ~Task() {
        if (m_h) m_h.destroy();
    }
    bool valid() const { return bool(m_h); }
    Handle release() { return std::exchange(m_h, {}); }

private:
    explicit Task(Handle h) : m_h(h) {}
    Handle m_h;
};

inline Task::promise_type::TaskAwaiter Task::promise_type::await_transform(Task&& t) {
    return TaskAwaiter{Handle::from_promise(*this), t.m_h};
}
inline bool Task::promise_type::TaskAwaiter::await_ready() const noexcept { return !inner || inner.done(); }
inline std::coroutine_handle<> Task::promise_type::TaskAwaiter::await_suspend(Handle) noexcept {
    self.promise().child = inner;
    inner.promise().continuation = self;
    return inner;
}

/// Identifies a started task so it can be stopped; 0 is none.
struct Coroutine {
    int id = 0;
    explicit operator bool() const { return id != 0; }
};

} // namespace engine
