#include "engine/render/text_textures.hpp"

#include <SDL.h>
#include <SDL_ttf.h>
#include <cstddef>
#include <unordered_map>

namespace engine {
namespace {

std::unordered_map<std::string, TextTextures::Entry> g_textures;
std::size_t g_pixels = 0; // of the cached textures

} // namespace

const TextTextures::Entry* TextTextures::Get(SDL_Renderer* renderer, const std::string& s, int size, FontStyle style) {
    std::string key = std::to_string(size) + (style == FontStyle::Bold ? "b|" : "r|") + s;
    if (auto it = g_textures.find(key); it != g_textures.end()) return &it->second;
    // Counters make new texts every frame they change; the cache is bounded by its pixels, since a
    // bound by count alone lets a few thousand long lines hold hundreds of megabytes.
    constexpr std::size_t kTextPixelBudget = std::size_t(6) << 20; // 24 MB of RGBA
    if (g_pixels > kTextPixelBudget) Clear();
    TTF_Font* f = Fonts::Ui(size, style);
    if (!f || s.empty()) return nullptr;
    SDL_Surface* surf = TTF_RenderUTF8_Blended(f, s.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surf) return nullptr;
    Entry t{SDL_CreateTextureFromSurface(renderer, surf), surf->w, surf->h};
    SDL_FreeSurface(surf);
    if (!t.tex) return nullptr;
    SDL_SetTextureBlendMode(t.tex, SDL_BLENDMODE_BLEND);
    g_pixels += std::size_t(t.w) * std::size_t(t.h);
    return &(g_textures[key] = t);
}

void TextTextures::Clear() {
    for (auto& [k, t] : g_textures) SDL_DestroyTexture(t.tex);
    g_textures.clear();
    g_pixels = 0;
}

} // namespace engine
