#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// What a failed LINKMOJI_ASSERT reports: the condition as written, why it matters, and where.
struct AssertFailure {
    std::string_view condition;
    std::string_view message;
    const char* file;
    int line;
};

/// Who hears of a failed assert. The program's default logs an error line and lets the caller
/// go on with its fallback; the test harness fails the running test instead.
using AssertHandler = std::function<void(const AssertFailure&)>;
void SetAssertHandler(AssertHandler handler);
/// Puts back the default handler (log and go on).
void ResetAssertHandler();
/// Reports a failed check to the current handler; LINKMOJI_ASSERT calls it.
void AssertFailed(std::string_view condition, std::string_view message, const char* file, int line);
/// The text the default handler logs: "assertion failed: MESSAGE (CONDITION) at FILE:LINE".
std::string AssertText(const AssertFailure& failure);

} // namespace engine

/// Guards a programmer error (a stale handle used, an empty reference followed). Evaluates to
/// whether `cond` held, so the caller can take its fallback: `if (!LINKMOJI_ASSERT(p, "...")) return;`.
#define LINKMOJI_ASSERT(cond, message)                                                                   \
    (static_cast<bool>(cond) ? true : (::engine::AssertFailed(#cond, (message), __FILE__, __LINE__), false))
