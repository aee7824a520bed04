#pragma once
#include <string>

#include "engine/render/fonts.hpp"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

/// The textures of drawn texts in the UI font, one per string, size and style, white so a draw
/// can tint them; bounded by their pixels.
class TextTextures {
public:
    struct Entry {
        SDL_Texture* tex = nullptr;
        int w = 0, h = 0; ///< pixels
    };
    /// The texture of `s` at `size` pixels, made with `renderer` the first time it is asked for;
    /// null for an empty string or when the font or the texture cannot be made. Valid until the
    /// next call or `Clear`.
    static const Entry* Get(SDL_Renderer* renderer, const std::string& s, int size, FontStyle style);
    /// Destroys every texture (before the renderer that made them goes).
    static void Clear();
};

} // namespace engine
