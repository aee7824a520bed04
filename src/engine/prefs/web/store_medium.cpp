#include "engine/prefs/store_medium.hpp"

#include <emscripten.h>

namespace engine {

const char* StoreMedium::JournalMode() { return "DELETE"; }

// The page owns the write-back (IndexedDB is asynchronous, so it cannot happen inside the
// commit); it gathers commits that come close together into one write.
void StoreMedium::Committed() {
    EM_ASM({
        if (Module.linkmojiStoreCommitted) Module.linkmojiStoreCommitted();
    });
}

} // namespace engine
