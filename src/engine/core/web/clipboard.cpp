#include "engine/core/clipboard.hpp"

#include <emscripten.h>

namespace engine {

// The browser's clipboard answers later; the page logs a refusal (a page not focused, say).
bool Clipboard::SetText(const std::string& text) {
    return EM_ASM_INT(
               {
                   if (!navigator.clipboard || !navigator.clipboard.writeText) return 0;
                   navigator.clipboard.writeText(UTF8ToString($0)).catch(function(e) {
                       console.warn("the clipboard refused the replay: " + e.message);
                   });
                   return 1;
               },
               text.c_str()) != 0;
}

} // namespace engine
