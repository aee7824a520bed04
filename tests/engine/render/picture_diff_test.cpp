// The tolerance comparison that renderer tests (and scripts, through linkmoji_picture_diff) use.
#include <gtest/gtest.h>

#include <SDL.h>
#include <memory>

#include "picture_diff.hpp"

namespace {
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// SDL_MapRGBA packs the colour by the surface's own format, so one SDL_Color gives equal channel
// values in different byte layouts.
Surface Plain(int w, int h, Uint32 format, SDL_Color c) {
    Surface s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format), SDL_FreeSurface);
    SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
    return s;
}

// Overwrites a single pixel through a 1x1 fill, packed in the target surface's format.
void Set(SDL_Surface& s, int x, int y, SDL_Color c) {
    SDL_Rect one{x, y, 1, 1};
    SDL_FillRect(&s, &one, SDL_MapRGBA(s.format, c.r, c.g, c.b, c.a));
}
} // namespace

TEST(PictureDiff, CountsPixelsBeyondTheToleranceInAnyChannelWhateverTheByteOrder) {
    const SDL_Color grey{100, 100, 100, 255};
    auto a = Plain(10, 10, SDL_PIXELFORMAT_RGBA32, grey);
    // The same grey in another byte order: comparing raw pixel words would report even the
    // untouched pixels as different.
    auto b = Plain(10, 10, SDL_PIXELFORMAT_ARGB8888, grey);
    Set(*b, 0, 0, {124, 100, 100, 255}); // exactly the tolerance: alike
    Set(*b, 1, 0, {100, 125, 100, 255}); // one over, in green
    Set(*b, 2, 0, {100, 100, 100, 200}); // alpha counts too
    Set(*b, 3, 0, {0, 100, 100, 255});
    std::string error;
    auto d = tools::PictureDiff::Compare(a.get(), b.get(), 24, error);
    ASSERT_TRUE(d) << error;
    EXPECT_EQ(d->pixels, 100);
    EXPECT_EQ(d->differing, 3);
    // The largest single channel difference, here red 100 against 0; green differs by 25 and alpha
    // by 55.
    EXPECT_EQ(d->worst, 100);
    EXPECT_TRUE(d->Within(0.03));
    // Three of 100 pixels is a share of 0.03, which Within accepts as its own limit, while 0.029
    // is just too small.
    EXPECT_FALSE(d->Within(0.029));
    EXPECT_EQ(d->Describe(24), "3 of 100 pixels (3.000 %) differ by more than 24; worst difference 100");
}

TEST(PictureDiff, RefusesPicturesOfDifferentSizesOrNone) {
    auto a = Plain(10, 10, SDL_PIXELFORMAT_RGBA32, {0, 0, 0, 255});
    auto b = Plain(10, 11, SDL_PIXELFORMAT_RGBA32, {0, 0, 0, 255});
    std::string error;
    EXPECT_FALSE(tools::PictureDiff::Compare(a.get(), b.get(), 24, error));
    EXPECT_EQ(error, "the pictures differ in size: 10x10 and 10x11");
    // A null picture gives an empty result instead of being read.
    EXPECT_FALSE(tools::PictureDiff::Compare(a.get(), nullptr, 24, error));
    EXPECT_FALSE(tools::PictureDiff::CompareFiles("/nonexistent/a.png", "/nonexistent/b.png", 24, error));
    EXPECT_NE(error.find("cannot read /nonexistent/a.png"), std::string::npos) << error;
}
