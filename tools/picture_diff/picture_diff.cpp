/*
 * Measures how far two pictures differ, pixel by pixel. CompareFiles loads both files and hands
 * the surfaces to Compare, which refuses unequal sizes, converts both to one pixel format and
 * gathers the counts that Describe prints. Failures come back as an empty optional with the reason
 * in `error`; a picture that merely differs is still a result, and judging it is left to the
 * caller.
 */
#include "picture_diff.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace tools {
namespace {
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Both pictures in one byte order, so channels are compared as channels whatever the files held.
Surface Rgba(SDL_Surface* s) {
    // The conversion makes a new surface, owned by the returned pointer; `s` stays with the
    // caller. Null stays null, which Compare tests for.
    return {s ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0) : nullptr, SDL_FreeSurface};
}
} // namespace

std::string PictureDiff::Describe(int tolerance) const {
    char line[160];
    std::snprintf(line, sizeof line, "%ld of %ld pixels (%.3f %%) differ by more than %d; worst difference %d",
                  differing, pixels, share() * 100.0, tolerance, worst);
    return line;
}

std::optional<PictureDiff> PictureDiff::Compare(SDL_Surface* a, SDL_Surface* b, int tolerance, std::string& error) {
    if (!a || !b) {
        error = "no picture to compare";
        return std::nullopt;
    }
    if (a->w != b->w || a->h != b->h) {
        error = "the pictures differ in size: " + std::to_string(a->w) + "x" + std::to_string(a->h) + " and " +
                std::to_string(b->w) + "x" + std::to_string(b->h);
        return std::nullopt;
    }
    Surface pa = Rgba(a), pb = Rgba(b);
    if (!pa || !pb) {
        error = std::string("cannot read the pixels: ") + SDL_GetError();
        return std::nullopt;
    }
    PictureDiff d;
    d.pixels = long(a->w) * long(a->h);
    SDL_LockSurface(pa.get());
    SDL_LockSurface(pb.get());
    for (int y = 0; y < a->h; ++y) {
        // Rows are found by pitch, which is in bytes and may be larger than four times the width.
        const auto* ra = static_cast<const Uint8*>(pa->pixels) + y * pa->pitch;
        const auto* rb = static_cast<const Uint8*>(pb->pixels) + y * pb->pitch;
        for (int x = 0; x < a->w * 4; x += 4) {
            int most = 0;
            // A pixel counts once, by its worst channel: differences of 10, 30, 0 and 0 give 30,
            // which is over a tolerance of 24. A difference equal to the tolerance does not count,
            // yet it still feeds `worst`.
            for (int c = 0; c < 4; ++c) most = std::max(most, std::abs(int(ra[x + c]) - int(rb[x + c])));
            d.worst = std::max(d.worst, most);
            if (most > tolerance) ++d.differing;
        }
    }
    SDL_UnlockSurface(pb.get());
    SDL_UnlockSurface(pa.get());
    return d;
}

std::optional<PictureDiff> PictureDiff::CompareFiles(const std::string& a, const std::string& b, int tolerance,
                                                     std::string& error) {
    Surface sa{IMG_Load(a.c_str()), SDL_FreeSurface};
    if (!sa) {
        error = "cannot read " + a + ": " + IMG_GetError();
        return std::nullopt;
    }
    Surface sb{IMG_Load(b.c_str()), SDL_FreeSurface};
    if (!sb) {
        error = "cannot read " + b + ": " + IMG_GetError();
        return std::nullopt;
    }
    // Compare only borrows the surfaces; `sa` and `sb` free them on return.
    return Compare(sa.get(), sb.get(), tolerance, error);
}

} // namespace tools
