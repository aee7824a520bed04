#pragma once
#include <string>

namespace app {

/// "linkmoji 0.1.0", followed by " (git <revision>)" when the build came from a git checkout.
std::string VersionText();

} // namespace app
