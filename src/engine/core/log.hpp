#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

/// The engine log: one line per call, written to stderr with its level, and kept in memory
/// (last lines) so tests and the headless run can read what the game said.
class Log {
public:
    static void Write(LogLevel level, std::string_view text);
    static void Debug(std::string_view text) { Write(LogLevel::Debug, text); }
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }

    /// Lines below this level are neither printed nor kept.
    static void SetMinimumLevel(LogLevel level);
    /// Printing to stderr can be switched off (tests); lines are still kept.
    static void SetEcho(bool echo);

    /// At most this many lines are kept (the older half goes when it is reached); the program keeps
    /// few, tests many.
    static void SetKeptLines(std::size_t lines);
    /// Lines kept since the last Clear (text only, without the level prefix).
    static const std::vector<std::string>& Lines();
    static bool Contains(std::string_view fragment);
    static int Count(std::string_view fragment);
    static void Clear();

    /// An outside value made safe to put in a line: backslashes and control characters (a newline
    /// that would start a forged line of its own, a carriage return, an escape sequence) written
    /// as C escapes (\\, \n, \r, \t, \x1b), so the line stays one line and says what the value held.
    static std::string Escaped(std::string_view value);

    /// Called with every line that passes the minimum level, after it is kept; one listener at
    /// a time (the test harness uses it to fail a test on an error it did not expect).
    using Listener = std::function<void(LogLevel, std::string_view)>;
    static void SetListener(Listener listener);
};

} // namespace engine
