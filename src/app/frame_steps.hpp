#pragma once
#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/std_compat.hpp"

namespace app {

/// A run of game frames written as one coroutine: it suspends with `co_yield FrameSteps::kFrame`
/// wherever one frame is to be stepped, and ends with `co_return` of an error text or nullopt.
/// The same script then plays in a loop that steps frames back to back (desktop, headless) or
/// in one driven by the browser's animation frames, a few ticks at a time.
class FrameSteps {
public:
    struct Frame {};
    static constexpr Frame kFrame{};

    struct promise_type {
        std::optional<std::string> result;
        std::exception_ptr thrown;
        FrameSteps get_return_object() { return FrameSteps(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(Frame) noexcept { return {}; }
        void return_value(std::optional<std::string> r) { result = std::move(r); }
        void unhandled_exception() { thrown = std::current_exception(); }
    };

    FrameSteps() = default;
    FrameSteps(FrameSteps&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    FrameSteps& operator=(FrameSteps&& other) noexcept;
    FrameSteps(const FrameSteps&) = delete;
    FrameSteps& operator=(const FrameSteps&) = delete;
    ~FrameSteps();

    /// Runs the script up to its next frame: true when a frame is to be stepped now, false once
    /// it has ended (or there is none). What the script threw is thrown here.
    bool Next();
    /// The script's error once it has ended (nullopt: it ended well).
    std::optional<std::string> result() const;

private:
    explicit FrameSteps(std::coroutine_handle<promise_type> h) : m_handle(h) {}
    std::coroutine_handle<promise_type> m_handle;
};

} // namespace app
