#pragma once
#include <string>

struct SDL_Surface;

namespace engine {

/// Writes pictures as PNG files, reporting every failure: the encoder, the open, each write and
/// the close (where a full disk shows).
class PngFile {
public:
    /// Writes `surface` to `path`; on failure returns false and sets `error` to the reason.
    static bool Write(SDL_Surface* surface, const std::string& path, std::string& error);
};

} // namespace engine
