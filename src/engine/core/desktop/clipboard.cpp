#include "engine/core/clipboard.hpp"

#include <SDL.h>

#include "engine/core/log.hpp"

namespace engine {

bool Clipboard::SetText(const std::string& text) {
    // SDL's clipboard belongs to its video system: a headless run has none.
    if (!SDL_WasInit(SDL_INIT_VIDEO) || SDL_SetClipboardText(text.c_str()) != 0) {
        Log::Warning("no clipboard to copy to");
        return false;
    }
    return true;
}

} // namespace engine
