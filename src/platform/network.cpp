#include "platform/network.hpp"

#include <optional>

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
void Network::ClearOverride() { g_offline.reset(); }

} // namespace platform
