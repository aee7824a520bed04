/*
 * Answers reachability from a process-wide override while one is set, otherwise from the settings,
 * which are asked again at each call, so clearing the override brings back whatever the settings
 * say at that moment.
 */
#include "platform/network.hpp"

#include <optional>

#include "engine/core/log.hpp"
#include "platform/services_settings.hpp"

namespace platform {

namespace {
std::optional<bool> g_offline;
} // namespace

bool Network::IsReachable() {
    if (g_offline) return !*g_offline;
    return !ServicesSettings::Section("network").Flag("offline", false);
}

void Network::SetOffline(bool offline) { g_offline = offline; }
bool Network::Toggle() {
    const bool reachable = !IsReachable();
    SetOffline(!reachable);
    engine::Log::Info(reachable ? "network switched online by the maintainers' key (F9)"
                                : "network switched offline by the maintainers' key (F9)");
    return reachable;
}

void Network::ClearOverride() { g_offline.reset(); }

} // namespace platform
