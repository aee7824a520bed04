/*
 * Settles the motion preference from the first source that answers: the program's own variable,
 * then GTK's, then the GNOME setting. The last needs a child process, so it is read on a detached
 * thread through a pipe, under a time limit.
 */
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "engine/core/motion_preference.hpp"

extern char** environ;

namespace engine {

std::optional<bool> MotionPreference::QueryGsettings(std::chrono::milliseconds limit) {
    int out[2];
    if (::pipe2(out, O_CLOEXEC) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The duplicate on standard output survives exec, while both original pipe ends close there.
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    char* argv[] = {const_cast<char*>("gsettings"), const_cast<char*>("get"),
                    const_cast<char*>("org.gnome.desktop.interface"), const_cast<char*>("enable-animations"), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, "gsettings", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (spawned != 0) {
        ::close(out[0]);
        return std::nullopt; // no GNOME settings on this desktop
    }
    // Read what it prints until it closes its output or the time is up; a settings daemon that
    // hangs must not keep the child, or this thread, alive.
    std::string text;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    bool finished = false;
    // Reaching 256 bytes leaves finished false, so oversized output is discarded like a timeout.
    while (!finished && text.size() < 256) {
        // The limit covers the whole read, not each poll: with 500 ms allowed and 200 spent, the
        // next poll waits at most 300.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        pollfd p{out[0], POLLIN, 0};
        const int ready = ::poll(&p, 1, int(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) break;
        char buf[128];
        const ssize_t n = ::read(out[0], buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) finished = true;
        else text.append(buf, size_t(n));
    }
    ::close(out[0]);
    // Killed before waitpid, which would otherwise block for as long as the child hangs.
    if (!finished) ::kill(pid, SIGKILL);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // Text counts only if the output ended and the command exited with 0.
    if (!finished || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return FromGsettings(text);
}

void MotionPreference::StartReading() {
    if (auto own = FromOwnVariable(std::getenv("LINKMOJI_REDUCED_MOTION"))) return Set(own);
    if (auto gtk = FromGtkVariable(std::getenv("GTK_ENABLE_ANIMATIONS"))) return Set(gtk);
    Forget();
    // Off the frame loop: start-up never waits for the desktop's settings.
    std::thread([] {
        // Without an answer Set is not called.
        if (auto gnome = QueryGsettings(kReadLimit)) Set(gnome);
    }).detach();
}

} // namespace engine
