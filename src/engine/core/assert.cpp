/*
 * Passes failed assertions to one replaceable handler, g_handler, which logs by default. Condition
 * and message travel as views, so a handler that keeps them must copy the text.
 */
#include "engine/core/assert.hpp"

#include <string>

#include "engine/core/log.hpp"

namespace engine {
namespace {
void LogAndGoOn(const AssertFailure& f) { Log::Error(AssertText(f)); }
AssertHandler g_handler = LogAndGoOn;
} // namespace

// An empty handler means the default, so AssertFailed never calls an empty function.
void SetAssertHandler(AssertHandler handler) { g_handler = handler ? std::move(handler) : AssertHandler(LogAndGoOn); }
void ResetAssertHandler() { g_handler = LogAndGoOn; }

std::string AssertText(const AssertFailure& f) {
    return "assertion failed: " + std::string(f.message) + " (" + std::string(f.condition) + ") at " + f.file + ":" +
           std::to_string(f.line);
}

void AssertFailed(std::string_view condition, std::string_view message, const char* file, int line) {
    g_handler(AssertFailure{condition, message, file, line});
}

} // namespace engine
