#pragma once
#include <SDL_image.h>

#include <string>

namespace engine {

/// The SDL_image functions the renderer calls, to read a picture file and write a PNG. On a
/// desktop the library is loaded at the first picture read or written, not with the program: it
/// brings the JPEG, TIFF and WebP codecs with it, which a start-up up to its first frame (all
/// emoji and shapes) never needs. In the browser the library is linked into the page.
struct SdlImageLibrary {
    /// The functions, loaded on the first call; null, with the reason in `error`, when the library
    /// or one of its functions is missing (every later call gives the same answer).
    static const SdlImageLibrary* Get(std::string& error);

    decltype(&IMG_Load) Load = nullptr;
    decltype(&IMG_SavePNG_RW) SavePNG_RW = nullptr;
};

} // namespace engine
