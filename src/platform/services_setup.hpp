#pragma once
#include <optional>
#include <string>

namespace platform {

/// Applies the command line's choice of services settings (`--services`) and server values
/// (`--remote-config`); an empty name keeps the file in content/. Returns the message to stop
/// with when a named file does not exist.
std::optional<std::string> ConfigureServices(const std::string& servicesFile, const std::string& remoteConfigFile);

} // namespace platform
