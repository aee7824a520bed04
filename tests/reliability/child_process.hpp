#pragma once
#include <chrono>
#include <filesystem>
#include <string>
#include <sys/types.h>
#include <vector>

namespace reliability {

/// The built game program (the same binary a player runs).
std::string ProgramPath();
/// A fresh folder under the temporary folder, removed with the object.
class TempFolder {
public:
    explicit TempFolder(const std::string& tag);
    ~TempFolder();
    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

/// How a child ended.
struct ChildResult {
    int exitCode = -1; ///< when it exited
    int signal = 0;    ///< when a signal ended it
    bool timedOut = false;
    std::string out, err;
};

/// The game program run as a child process, its output kept in files (no pipe to fill up).
class ChildProcess {
public:
    explicit ChildProcess(std::vector<std::string> args);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Start();
    void Signal(int signal);
    /// Waits for the end; past `timeout` the child is killed and the result says so.
    ChildResult Wait(std::chrono::milliseconds timeout);
    pid_t pid() const { return m_pid; }

    /// Runs to the end (or the timeout).
    static ChildResult Run(std::vector<std::string> args, std::chrono::milliseconds timeout = std::chrono::seconds(60));

private:
    std::vector<std::string> m_args;
    TempFolder m_output{"child"};
    pid_t m_pid = -1;
};

/// True when the tests run in the sanitizer build (slower: fewer or longer runs).
constexpr bool kSanitized =
#ifdef LINKMOJI_SANITIZED
    true;
#else
    false;
#endif

} // namespace reliability
