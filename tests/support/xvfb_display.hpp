#pragma once
#include <string>
#include <sys/types.h>

namespace testing_support {

/// A virtual X display of its own for one test: Xvfb started on a display number that no other
/// server holds (Xvfb picks it), stopped when this object goes.
class XvfbDisplay {
public:
    /// Starts Xvfb with one screen of `width` x `height` pixels, 24-bit colour; waits up to
    /// `seconds` for it to accept clients.
    XvfbDisplay(int width, int height, double seconds = 20);
    ~XvfbDisplay();
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    bool running() const { return m_pid > 0 && !m_display.empty(); }
    /// The DISPLAY value (":N"); empty when the server did not start.
    const std::string& display() const { return m_display; }
    /// Why the server did not start.
    const std::string& error() const { return m_error; }

private:
    pid_t m_pid = -1;
    std::string m_display, m_error;
};

} // namespace testing_support
