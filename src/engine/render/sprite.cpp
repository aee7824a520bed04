#include "engine/render/sprite.hpp"

#include <SDL.h>
#include <SDL_ttf.h>
#include <list>
#include <map>
#include <unordered_map>

#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "engine/render/fonts.hpp"
#include "engine/render/sdl_image_library.hpp"
#include "engine/render/renderer.hpp"

namespace engine {
namespace {
std::map<std::string, std::weak_ptr<Sprite>> g_cache;

// Drawn glyphs are kept for reuse, the most recently asked for ones even when no object shows them
// now: a board's emoji come back level after level. Older ones live only while something shows them,
// so a long run through the whole catalogue does not keep every glyph it ever drew.
constexpr std::size_t kKeptGlyphs = 48;
std::list<std::pair<std::string, std::shared_ptr<Sprite>>> g_recent; // most recent first
std::unordered_map<std::string, decltype(g_recent)::iterator> g_recentByKey;

std::shared_ptr<Sprite> Kept(const std::string& key) {
    if (auto it = g_recentByKey.find(key); it != g_recentByKey.end()) {
        g_recent.splice(g_recent.begin(), g_recent, it->second);
        return it->second->second;
    }
    if (auto it = g_cache.find(key); it != g_cache.end())
        if (auto alive = it->second.lock()) return alive;
    return nullptr;
}

void Keep(const std::string& key, const std::shared_ptr<Sprite>& sprite) {
    if (!sprite) return;
    g_cache[key] = sprite;
    if (auto it = g_recentByKey.find(key); it != g_recentByKey.end()) {
        g_recent.splice(g_recent.begin(), g_recent, it->second);
        it->second->second = sprite;
    } else {
        g_recent.emplace_front(key, sprite);
        g_recentByKey[key] = g_recent.begin();
    }
    while (g_recent.size() > kKeptGlyphs) {
        g_recentByKey.erase(g_recent.back().first);
        g_recent.pop_back();
    }
    if (g_cache.size() > 4 * kKeptGlyphs) std::erase_if(g_cache, [](auto& kv) { return kv.second.expired(); });
}

// Crops fully transparent borders so a glyph fills its rectangle; the result is RGBA32. The font
// library draws 32-bit pixels with alpha: their alpha is read where they are and only the kept
// rectangle is converted, since a whole-glyph conversion first cost about half of the trim (and
// four emoji are trimmed before the first frame).
SDL_Surface* Trim(SDL_Surface* s) {
    if (!s) return nullptr;
    if (s->format->BytesPerPixel != 4 || s->format->Amask == 0) {
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(s);
        if (!rgba) return nullptr;
        s = rgba;
    }
    const Uint32 amask = s->format->Amask;
    const Uint8 ashift = s->format->Ashift;
    auto visible = [&](const Uint32* row, int x) { return ((row[x] & amask) >> ashift) > 8; };
    int minX = s->w, minY = s->h, maxX = -1, maxY = -1;
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        int left = 0;
        while (left < s->w && !visible(row, left)) ++left;
        if (left == s->w) continue;
        int right = s->w - 1;
        while (!visible(row, right)) --right;
        minX = std::min(minX, left);
        maxX = std::max(maxX, right);
        if (minY > y) minY = y;
        maxY = y;
    }
    SDL_UnlockSurface(s);
    // Nothing visible: the whole picture, converted.
    SDL_Rect r{0, 0, s->w, s->h};
    if (maxX >= 0) r = SDL_Rect{minX, minY, maxX - minX + 1, maxY - minY + 1};
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, r.w, r.h, 32, SDL_PIXELFORMAT_RGBA32);
    if (out) {
        SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
        if (SDL_BlitSurface(s, &r, out, nullptr) != 0) {
            SDL_FreeSurface(out);
            out = nullptr;
        }
    }
    SDL_FreeSurface(s);
    return out;
}

SDL_Surface* RenderEmoji(std::string_view text) {
    TTF_Font* f = Fonts::Emoji();
    if (!f) return nullptr;
    std::string t(text);
    SDL_Color white{255, 255, 255, 255};
    SDL_Surface* drawn = TTF_RenderUTF8_Blended(f, t.c_str(), white);
    // SDL_ttf keeps its own copy of up to 256 drawn glyphs per font, a colour emoji ~47 KB each;
    // ours are kept as sprites, so its copies only cost memory. Setting the size drops them.
    TTF_SetFontSize(f, Fonts::EmojiPixelSize());
    return drawn;
}
} // namespace

Sprite::~Sprite() {
    Renderer::ForgetSprite(this);
    if (m_surface) SDL_FreeSurface(m_surface);
}

std::shared_ptr<Sprite> Sprite::FromSurface(std::string name, SDL_Surface* surface, bool emoji) {
    if (!surface) return nullptr;
    std::shared_ptr<Sprite> s(new Sprite());
    s->m_name = std::move(name);
    s->m_surface = surface;
    s->m_w = surface->w;
    s->m_h = surface->h;
    s->m_emoji = emoji;
    return s;
}

std::shared_ptr<Sprite> Sprite::Emoji(std::string_view text) {
    std::string key = "emoji:" + std::string(text);
    if (auto kept = Kept(key)) return kept;
    SDL_Surface* surf = Trim(RenderEmoji(text));
    if (!surf) {
        Log::Warning("emoji cannot be drawn: \"" + std::string(text) + "\"");
        return nullptr;
    }
    auto s = FromSurface(std::string(text), surf, true);
    Keep(key, s);
    return s;
}

std::shared_ptr<Sprite> Sprite::Silhouette(std::string_view text, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    std::string key = "silhouette:" + std::to_string(r) + "," + std::to_string(g) + "," + std::to_string(b) + ":" + std::string(text);
    if (auto kept = Kept(key)) return kept;
    auto emoji = Emoji(text);
    if (!emoji || !emoji->surface()) return nullptr;
    SDL_Surface* copy = SDL_ConvertSurfaceFormat(emoji->surface(), SDL_PIXELFORMAT_RGBA32, 0);
    if (!copy) return nullptr;
    SDL_LockSurface(copy);
    for (int y = 0; y < copy->h; ++y) {
        auto* px = reinterpret_cast<std::uint8_t*>(copy->pixels) + y * copy->pitch;
        for (int x = 0; x < copy->w; ++x, px += 4) px[0] = r, px[1] = g, px[2] = b; // alpha stays
    }
    SDL_UnlockSurface(copy);
    auto s = FromSurface("silhouette:" + std::string(text), copy, true);
    Keep(key, s);
    return s;
}

bool Sprite::EmojiRendersInColour(std::string_view text) {
    TTF_Font* f = Fonts::Emoji();
    if (!f || text.empty()) return false;
    // Every code point must be in the font (an unknown one draws as a box or splits the picture).
    std::string t(text);
    const unsigned char* p = reinterpret_cast<const unsigned char*>(t.data());
    const unsigned char* end = p + t.size();
    while (p < end) {
        Uint32 cp = 0;
        int len = (*p < 0x80) ? 1 : (*p >> 5) == 6 ? 2 : (*p >> 4) == 14 ? 3 : (*p >> 3) == 30 ? 4 : 0;
        if (len == 0 || p + len > end) return false;
        cp = len == 1 ? *p : (*p & (0xFF >> (len + 1)));
        for (int i = 1; i < len; ++i) cp = (cp << 6) | (p[i] & 0x3F);
        p += len;
        bool joiner = cp == 0x200D || cp == 0xFE0F || (cp >= 0x1F3FB && cp <= 0x1F3FF);
        if (!joiner && !TTF_GlyphIsProvided32(f, cp)) return false;
    }
    SDL_Surface* s = RenderEmoji(text);
    if (!s) return false;
    // The emoji font holds colour bitmaps only, so a drawn glyph is a colour glyph; what can go
    // wrong is a sequence the font does not join, which comes out two or more glyphs wide, or a
    // glyph with no pixels at all.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!rgba) return false;
    int opaque = 0;
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        auto* row = reinterpret_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x)
            if (row[x * 4 + 3] > 128) ++opaque;
    }
    const int width = rgba->w;
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return opaque > 100 && width <= Fonts::EmojiPixelSize() * 3 / 2;
}

std::shared_ptr<Sprite> Sprite::File(std::string_view relativePath) {
    std::string key = "file:" + std::string(relativePath);
    if (auto it = g_cache.find(key); it != g_cache.end())
        if (auto s = it->second.lock()) return s;
    auto path = Resources::Find(relativePath);
    if (!path) {
        Log::Warning("picture not found: " + std::string(relativePath));
        return nullptr;
    }
    std::string error;
    const SdlImageLibrary* image = SdlImageLibrary::Get(error);
    SDL_Surface* surf = image ? image->Load(path->c_str()) : nullptr;
    if (!surf) {
        Log::Warning("picture unreadable: " + path->string() + ": " + (image ? SDL_GetError() : error));
        return nullptr;
    }
    auto s = FromSurface(std::string(relativePath), surf);
    g_cache[key] = s;
    return s;
}

void Sprite::TrimCache() {
    std::erase_if(g_cache, [](auto& kv) { return kv.second.expired(); });
}

} // namespace engine
