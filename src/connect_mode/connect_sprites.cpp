/*
 * Draws the board's four sprites pixel by pixel from signed distance functions, so edges come out
 * smooth without image files. Lines builds the set on its first call and hands out the same array
 * afterwards.
 */
#include "connect_mode/connect_sprites.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace game {
using engine::Sprite;

namespace {

constexpr int kSide = 96;

// Coverage of a pixel by a shape given its signed distance (pixels, negative inside).
uint8_t Cover(float distance) { return uint8_t(std::clamp(0.5f - distance, 0.0f, 1.0f) * 255.0f); }

template <class Distance> std::shared_ptr<Sprite> Draw(const std::string& name, Distance distance) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    SDL_LockSurface(s);
    for (int y = 0; y < kSide; ++y) {
        auto* row = reinterpret_cast<uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < kSide; ++x) {
            // Distances are measured at the pixel's centre, hence the half.
            const float px = float(x) + 0.5f, py = float(y) + 0.5f;
            // RGBA32 stores bytes in the order red, green, blue, alpha, so the shape lives in byte
            // 3 alone.
            row[x * 4 + 0] = row[x * 4 + 1] = row[x * 4 + 2] = 255;
            row[x * 4 + 3] = Cover(distance(px, py));
        }
    }
    SDL_UnlockSurface(s);
    return Sprite::FromSurface(name, s);
}

} // namespace

const std::array<std::shared_ptr<Sprite>, 4>& ConnectSprites::Lines() {
    static const std::array<std::shared_ptr<Sprite>, 4> sprites = [] {
        const float half = kSide / 2.0f;
        const float band = kBandShare * kSide / 2.0f;
        // A constant distance of 1 gives zero coverage, a fully clear picture. The dot's radius is
        // 47 of 48 pixels, which leaves room for its soft edge; a band reaches 20.16 pixels either
        // side of the middle.
        return std::array<std::shared_ptr<Sprite>, 4>{
            Draw("connect-free", [](float, float) { return 1.0f; }),
            Draw("connect-dot", [half](float x, float y) { return std::hypot(x - half, y - half) - (half - 1.0f); }),
            Draw("connect-piece-h", [half, band](float, float y) { return std::fabs(y - half) - band; }),
            Draw("connect-piece-v", [half, band](float x, float) { return std::fabs(x - half) - band; }),
        };
    }();
    return sprites;
}

} // namespace game
