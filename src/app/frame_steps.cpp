/*
 * Owns a coroutine handle and resumes it one frame at a time, passing what the script throws and
 * its final text to the caller.
 */
#include "app/frame_steps.hpp"

namespace app {

FrameSteps& FrameSteps::operator=(FrameSteps&& other) noexcept {
    if (this != &other) {
        if (m_handle) m_handle.destroy();
        m_handle = std::exchange(other.m_handle, {});
    }
    return *this;
}

FrameSteps::~FrameSteps() {
    if (m_handle) m_handle.destroy();
}

bool FrameSteps::Next() {
    // Resuming a finished coroutine is undefined behaviour, so an ended or empty run just answers
    // false.
    if (!m_handle || m_handle.done()) return false;
    m_handle.resume();
    if (auto thrown = m_handle.promise().thrown) {
        m_handle.promise().thrown = nullptr;
        std::rethrow_exception(thrown);
    }
    return !m_handle.done();
}

std::optional<std::string> FrameSteps::result() const {
    if (!m_handle || !m_handle.done()) return std::nullopt;
    return m_handle.promise().result;
}

} // namespace app
