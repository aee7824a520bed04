#pragma once
#include <filesystem>
#include <optional>

namespace app {

/// The content installed beside the program (bin/../share/linkmoji), when the running program is
/// an installed copy; empty when it runs from its build folder.
std::optional<std::filesystem::path> InstalledContentFolder();

} // namespace app
