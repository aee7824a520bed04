/*
 * Filters, prints, keeps and forwards log lines through one set of variables shared by the whole
 * program. Write drops a line below the minimum level first, then echoes, stores and forwards it
 * in that order, so a listener already finds the line in the kept list. Contains and Count search
 * that same list and therefore miss lines that were trimmed or cleared.
 */
#include "engine/core/log.hpp"

#include <algorithm>
#include <cstdio>

namespace engine {
namespace {
LogLevel g_minimum = LogLevel::Info;
bool g_echo = true;
std::vector<std::string> g_lines;
Log::Listener g_listener;
// Bounded so a long headless run cannot grow without end.
size_t g_maxKept = 20000;

const char* Prefix(LogLevel level) {
    switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "?";
}
} // namespace

void Log::Write(LogLevel level, std::string_view text) {
    if (level < g_minimum) return;
    // The length is passed because a string_view need not end in a null.
    if (g_echo) std::fprintf(stderr, "[%s] %.*s\n", Prefix(level), int(text.size()), text.data());
    // Dropping half at once keeps the costly erase at the front rare: at 20000 lines, 10001 go and
    // 9999 stay.
    if (g_lines.size() >= g_maxKept) g_lines.erase(g_lines.begin(), g_lines.begin() + std::ptrdiff_t(g_lines.size() / 2 + 1));
    g_lines.emplace_back(text);
    if (g_listener) g_listener(level, text);
}

std::string Log::Escaped(std::string_view value) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(value.size());
    for (char ch : value) {
        // Unsigned, so bytes from 0x80 up are not taken for control characters and UTF-8 text
        // passes unchanged.
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20 || c == 0x7f) {
                out += "\\x";
                out += kHex[c >> 4];
                out += kHex[c & 0xf];
            } else {
                out += ch;
            }
        }
    }
    return out;
}

void Log::SetMinimumLevel(LogLevel level) { g_minimum = level; }
void Log::SetEcho(bool echo) { g_echo = echo; }
void Log::SetKeptLines(size_t lines) {
    // With a cap of 0, Write would try to erase a line from an empty list.
    g_maxKept = std::max<size_t>(lines, 2);
    if (g_lines.size() > g_maxKept) g_lines.erase(g_lines.begin(), g_lines.end() - std::ptrdiff_t(g_maxKept));
    // Capacity stays as it grew; a run that keeps few lines gives the rest back.
    g_lines.shrink_to_fit();
}
void Log::SetListener(Listener listener) { g_listener = std::move(listener); }
const std::vector<std::string>& Log::Lines() { return g_lines; }

bool Log::Contains(std::string_view fragment) { return Count(fragment) > 0; }

int Log::Count(std::string_view fragment) {
    int n = 0;
    for (const auto& line : g_lines)
        if (line.find(fragment) != std::string::npos) ++n;
    return n;
}

void Log::Clear() { g_lines.clear(); }

} // namespace engine
