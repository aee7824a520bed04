/*
 * Turns each source's text into a reduced-motion answer and holds the current one in a single
 * atomic. The parsers return empty for words they don't know and store nothing; Set records an
 * answer, which Reduced can read from another thread.
 */
#include "engine/core/motion_preference.hpp"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <string>

namespace engine {
namespace {

// -1 unknown, 0 full motion, 1 less motion; written by the reading thread.
std::atomic<int> g_reduced{-1};

// White space goes everywhere, so a program's output "false\n" still matches "false".
std::string Lower(std::string_view s) {
    std::string out;
    for (char c : s)
        if (!std::isspace(static_cast<unsigned char>(c))) out += char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// A null value, which getenv gives for an unset variable, must be caught before Lower makes a view
// of it.
std::optional<bool> Word(const char* value, std::initializer_list<const char*> yes, std::initializer_list<const char*> no) {
    if (!value) return std::nullopt;
    const std::string v = Lower(value);
    if (std::find(yes.begin(), yes.end(), v) != yes.end()) return true;
    if (std::find(no.begin(), no.end(), v) != no.end()) return false;
    return std::nullopt;
}

} // namespace

std::optional<bool> MotionPreference::Reduced() {
    const int v = g_reduced.load();
    if (v < 0) return std::nullopt;
    return v == 1;
}

void MotionPreference::Set(std::optional<bool> reduced) { g_reduced.store(reduced ? int(*reduced) : -1); }
void MotionPreference::Forget() { Set(std::nullopt); }

std::optional<bool> MotionPreference::FromOwnVariable(const char* value) {
    return Word(value, {"1", "true", "yes", "on"}, {"0", "false", "no", "off"});
}

std::optional<bool> MotionPreference::FromGtkVariable(const char* value) {
    // The variable says whether animations are on; less motion is its opposite.
    const auto on = Word(value, {"1", "true"}, {"0", "false"});
    if (!on) return std::nullopt;
    return !*on;
}

std::optional<bool> MotionPreference::FromGsettings(std::string_view output) {
    const std::string v = Lower(output);
    // The setting tells whether animations are enabled, so the answer is turned round here too.
    if (v == "false") return true;
    if (v == "true") return false;
    return std::nullopt;
}

} // namespace engine
