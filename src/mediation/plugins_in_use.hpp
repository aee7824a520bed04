/*
 * Gives each launch service a fixed number and a printable name for the start-up log lines.
 */
#pragma once
#include <cstdint>
#include <string_view>

namespace TorvexMediation {

/// The outside services started at launch.
enum class PluginsInUse : std::int32_t { Max = 0, Admob = 1, GA = 2, Adjust = 3, Firebase = 4, GDPR = 5 };

inline std::string_view PluginName(PluginsInUse p) {
    switch (p) {
    case PluginsInUse::Max: return "Max";
    case PluginsInUse::Admob: return "Admob";
    case PluginsInUse::GA: return "GA";
    case PluginsInUse::Adjust: return "Adjust";
    case PluginsInUse::Firebase: return "Firebase";
    case PluginsInUse::GDPR: return "GDPR";
    }
    // Reached only by a value cast from outside the enum, as the switch covers all six.
    return "Unknown";
}

} // namespace TorvexMediation
