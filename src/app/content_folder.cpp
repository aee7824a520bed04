#include "app/content_folder.hpp"

#include <SDL.h>

namespace app {

std::optional<std::filesystem::path> InstalledContentFolder() {
    // SDL resolves the program's own folder (through /proc on Linux), so a launch from the menu, a
    // shell in another folder or a symlink in PATH all find the same files.
    char* base = SDL_GetBasePath();
    if (!base) return std::nullopt;
    std::filesystem::path dir = std::filesystem::path(base) / LINKMOJI_CONTENT_FROM_PROGRAM;
    SDL_free(base);
    std::error_code ec;
    // services.json is in every content folder; a bare share/linkmoji left by something else is not ours.
    if (!std::filesystem::is_regular_file(dir / "services.json", ec)) return std::nullopt;
    return dir.lexically_normal();
}

} // namespace app
