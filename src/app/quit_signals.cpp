#include "app/quit_signals.hpp"

#include <atomic>
#include <csignal>
#include <initializer_list>

namespace app {
namespace {
std::atomic<int> g_received{0};
static_assert(std::atomic<int>::is_always_lock_free, "read from a signal handler");

void Note(int signal) { g_received.store(signal); }
} // namespace

void QuitSignals::Install() {
    g_received.store(0);
    struct sigaction action {};
    action.sa_handler = Note;
    sigemptyset(&action.sa_mask);
    // The handler is used once: the next signal gets the default action and ends a stuck run.
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

int QuitSignals::Received() { return g_received.load(); }

} // namespace app
