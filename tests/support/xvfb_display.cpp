/*
 * Runs an Xvfb child process for the lifetime of one object. The constructor spawns it with the
 * write end of a pipe and blocks until the server reports its display number, stops, or runs out
 * of time. Success leaves both a process id and a display name; failure leaves an error text and
 * no process, which is how the destructor knows whether there is a server to stop.
 */
#include "support/xvfb_display.hpp"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace testing_support {

XvfbDisplay::XvfbDisplay(int width, int height, double seconds) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        m_error = std::string("no pipe for Xvfb: ") + std::strerror(errno);
        return;
    }
    // Xvfb writes the number of the display it took to this descriptor once it accepts clients,
    // so no number is guessed and no other test's or person's server is met.
    const int writeEnd = 3;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Both pipe ends close on exec, so the server keeps only this duplicate.
    posix_spawn_file_actions_adddup2(&actions, fds[1], writeEnd);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    std::vector<std::string> args{"Xvfb", "-displayfd", std::to_string(writeEnd), "-screen", "0", screen, "-nolisten",
                                  "tcp",  "-noreset"};
    // The pointers refer into the strings of args, which must stay unchanged until the spawn.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const int spawned = posix_spawnp(&m_pid, "Xvfb", &actions, nullptr, argv.data(), environ);
    // The parent's write end is closed next; while it stayed open, a server that died would never
    // show up as end of file on the read end.
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (spawned != 0) {
        m_pid = -1;
        m_error = std::string("cannot start Xvfb (is the xvfb package installed?): ") + std::strerror(spawned);
        ::close(fds[0]);
        return;
    }
    std::string number;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
        // Worked out anew on each pass, so output arriving in pieces does not extend the deadline.
        // A negative time must not reach poll, which would wait without limit.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd p{fds[0], POLLIN, 0};
        if (left.count() <= 0 || ::poll(&p, 1, int(left.count())) <= 0) {
            m_error = "Xvfb did not report a display within " + std::to_string(int(seconds)) + " s";
            break;
        }
        char buf[32];
        const ssize_t n = ::read(fds[0], buf, sizeof buf);
        if (n <= 0) {
            m_error = "Xvfb stopped before it took a display";
            break;
        }
        number.append(buf, size_t(n));
        // The number may arrive in pieces: "12" followed by "3\n" must give ":123", so nothing is
        // accepted before the newline.
        if (number.find('\n') != std::string::npos) {
            number.erase(number.find('\n'));
            m_display = ":" + number;
            break;
        }
    }
    ::close(fds[0]);
    if (m_display.empty() && m_pid > 0) {
        ::kill(m_pid, SIGTERM);
        ::waitpid(m_pid, nullptr, 0);
        // The child is already reaped, so the destructor must not signal this id again.
        m_pid = -1;
    }
}

XvfbDisplay::~XvfbDisplay() {
    if (m_pid <= 0) return;
    ::kill(m_pid, SIGTERM);
    // A server that does not end on its own in a few seconds is ended.
    for (int i = 0; i < 50; ++i) {
        // Returns 0 while the server still runs; 50 tries 100 ms apart allow about 5 s before it
        // is killed.
        if (::waitpid(m_pid, nullptr, WNOHANG) == m_pid) return;
        ::usleep(100 * 1000);
    }
    ::kill(m_pid, SIGKILL);
    ::waitpid(m_pid, nullptr, 0);
}

} // namespace testing_support
