/*
 * Runs the game as a real child process and collects how it ended. Start spawns it with output
 * sent to files in a temporary folder the object owns, Wait polls for the end and reads those
 * files back, and Run does both. The pid is above zero only between a successful Start and the end
 * of Wait; Signal and Wait skip their work otherwise.
 */
#include "child_process.hpp"

#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace reliability {
namespace fs = std::filesystem;

std::string ProgramPath() { return LINKMOJI_PROGRAM; }

TempFolder::TempFolder(const std::string& tag) {
    static std::atomic<int> counter{0};
    m_path = fs::temp_directory_path() /
             ("linkmoji_rel_" + tag + "_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    // The name joins tag, pid and counter, as in linkmoji_rel_cli_4321_0; a folder left by an
    // earlier process with the same pid is cleared first.
    fs::remove_all(m_path);
    fs::create_directories(m_path);
}

TempFolder::~TempFolder() {
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    fs::remove_all(m_path, ec);
}

ChildProcess::ChildProcess(std::vector<std::string> args) : m_args(std::move(args)) {}

ChildProcess::~ChildProcess() {
    if (m_pid > 0) {
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
    }
}

bool ChildProcess::Start() {
    std::vector<std::string> full{ProgramPath()};
    full.insert(full.end(), m_args.begin(), m_args.end());
    std::vector<char*> argv;
    // These pointers refer into the strings of full, which must not change until the spawn
    // returns.
    for (auto& a : full) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string out = (m_output.Path() / "out").string(), err = (m_output.Path() / "err").string();
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int rc = posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // A failed spawn leaves the pid unspecified, and the destructor would kill whatever it named.
    if (rc != 0) m_pid = -1;
    return rc == 0;
}

void ChildProcess::Signal(int signal) {
    if (m_pid > 0) ::kill(m_pid, signal);
}

ChildResult ChildProcess::Wait(std::chrono::milliseconds timeout) {
    ChildResult r;
    if (m_pid <= 0) return r;
    const auto end = std::chrono::steady_clock::now() + timeout;
    int status = 0;
    for (;;) {
        const pid_t done = ::waitpid(m_pid, &status, WNOHANG);
        if (done == m_pid) break;
        if (std::chrono::steady_clock::now() > end) {
            r.timedOut = true;
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Once reaped, the pid may be given to another process, so neither Signal nor the destructor
    // may use it again.
    m_pid = -1;
    // A child killed at the timeout gives timedOut, signal 9 and exitCode still -1.
    if (WIFEXITED(status)) r.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) r.signal = WTERMSIG(status);
    auto read = [](const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    };
    r.out = read(m_output.Path() / "out");
    r.err = read(m_output.Path() / "err");
    return r;
}

ChildResult ChildProcess::Run(std::vector<std::string> args, std::chrono::milliseconds timeout) {
    ChildProcess child(std::move(args));
    if (!child.Start()) return {};
    return child.Wait(timeout);
}

} // namespace reliability
