#include "engine/prefs/data_folder.hpp"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace engine {
namespace {

std::filesystem::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    // Without HOME (a stripped service environment) the account database still knows the folder.
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir)
        return found->pw_dir;
    return std::filesystem::current_path();
}

} // namespace

std::filesystem::path DataFolder::Default() {
    // Relative values are to be ignored, so a stray XDG_DATA_HOME=foo cannot move the player's data.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
        return std::filesystem::path(xdg) / "linkmoji";
    return HomeFolder() / ".local" / "share" / "linkmoji";
}

std::optional<std::string> DataFolder::EnsureWritable(const std::filesystem::path& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) return ec.message();
    if (!std::filesystem::is_directory(dir, ec)) return std::string(std::strerror(ENOTDIR));

    // Permission bits do not tell the whole story (read-only mounts, root, ACLs); creating a file does.
    std::string probe = (dir / ".write-probe-XXXXXX").string();
    int fd = mkstemp(probe.data());
    if (fd < 0) return std::string(std::strerror(errno));
    close(fd);
    unlink(probe.c_str());
    return std::nullopt;
}

} // namespace engine
