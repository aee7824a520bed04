/*
 * Points the services settings and then the server values at their chosen files; when a settings
 * file is refused, its message is returned and the server values are left untouched.
 */
#include "platform/services_setup.hpp"

#include "platform/remote_config.hpp"
#include "platform/services_settings.hpp"

namespace platform {

std::optional<std::string> ConfigureServices(const std::string& servicesFile, const std::string& remoteConfigFile) {
    if (servicesFile.empty()) ServicesSettings::UseDefaultFile();
    else if (auto error = ServicesSettings::UseFile(servicesFile)) return error;
    if (remoteConfigFile.empty()) RemoteConfig::UseDefaultServerFile();
    else if (auto error = RemoteConfig::UseServerFile(remoteConfigFile)) return error;
    return std::nullopt;
}

} // namespace platform
