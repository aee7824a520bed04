#include "engine/core/link_opener.hpp"

#include <emscripten.h>

namespace engine {

bool LinkOpener::Open(const std::string& url) {
    // A new tab that cannot reach back into the game's page. With noopener the browser hands
    // back no window even when it opened one, so a blocked pop-up cannot be told apart here.
    EM_ASM({ window.open(UTF8ToString($0), "_blank", "noopener,noreferrer"); }, url.c_str());
    return true;
}

} // namespace engine
