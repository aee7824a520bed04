/*
 * Fetches SDL_image's loading and PNG saving functions once, linked directly under Emscripten and
 * looked up in the shared library elsewhere, then hands out the same table, or null with the
 * reason.
 */
#include "engine/render/sdl_image_library.hpp"

#include "engine/core/shared_library.hpp"

namespace engine {

const SdlImageLibrary* SdlImageLibrary::Get(std::string& error) {
    static SdlImageLibrary functions;
    static bool tried = false, found = false;
    static std::string failure;
    if (!tried) {
        // Set before the attempt, so a failure is remembered and reported again, not retried.
        tried = true;
#ifdef __EMSCRIPTEN__
        functions.Load = &IMG_Load;
        functions.SavePNG_RW = &IMG_SavePNG_RW;
        found = true;
#else
        // Static, so the library stays open as long as the function pointers are in use.
        static SharedLibrary library;
        found = library.Open("libSDL2_image-2.0.so.0", failure) && library.Find("IMG_Load", functions.Load, failure) &&
                library.Find("IMG_SavePNG_RW", functions.SavePNG_RW, failure);
#endif
    }
    if (!found) error = failure;
    return found ? &functions : nullptr;
}

} // namespace engine
