#include "engine/core/link_opener.hpp"

#include <cerrno>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

#include "engine/core/log.hpp"

extern char** environ;

namespace engine {

bool LinkOpener::Open(const std::string& url) {
    // The URL is passed as one argument to xdg-open, never through a shell.
    std::string u = url;
    pid_t pid = 0;
    char* argv[] = {const_cast<char*>("xdg-open"), u.data(), nullptr};
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        Log::Warning("could not start xdg-open for " + Log::Escaped(u));
        return false;
    }
    // Reaped off the frame loop: xdg-open may wait for the browser, and a child never waited for
    // stays behind as a zombie.
    std::thread([pid] {
        while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

} // namespace engine
