/*
 * Checks what the engine really draws by looking at pixels. Three tests inspect sprite surfaces
 * directly; the other three load or build a scene in a TestGame, let Shoot save a frame and read
 * it back, then sample chosen points or count pixels on a coarse grid. Pixels are addressed as y *
 * pitch + x * 4, because a row can be longer in memory than its visible width. That works on
 * RGBA32 surfaces, where byte 0 is red and byte 3 is alpha on any machine.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <memory>
#include <set>
#include <unistd.h>
#include <string>

#include "engine/anim/particle_burst.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/fonts.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "scenes/scenes.hpp"
#include "support/test_game.hpp"

using namespace engine;

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Draws the frame offscreen, writes it as a PNG and reads the file back as RGBA pixels.
Surface Shoot(testing_support::TestGame& game, const char* name) {
    // Per process: another build running the same test at once must not overwrite the picture.
    auto file = std::filesystem::temp_directory_path() / (std::to_string(::getpid()) + "_" + name);
    // The deleter is a function pointer, so Surface cannot be default-constructed and the empty
    // result must name it. With a null pointer the deleter is not called.
    Surface none(nullptr, SDL_FreeSurface);
    if (!game.Screenshot(file)) return none;
    SDL_Surface* png = IMG_Load(file.c_str());
    if (!png) return none;
    // The conversion makes a new surface, so the loaded one is freed separately. If it fails the
    // result is null, which callers catch with ASSERT_TRUE.
    Surface rgba(SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    SDL_FreeSurface(png);
    return rgba;
}

// Both the flag and the dog with its bone are two code points long, so counting characters cannot
// tell them apart: the first joins into one glyph, the second does not.
TEST(Render, EmojiSpritesAreColourGlyphsAndUnknownOnesAreRefused) {
    EXPECT_TRUE(Sprite::EmojiRendersInColour("🍎"));
    EXPECT_TRUE(Sprite::EmojiRendersInColour("🇯🇵")) << "flags are one picture";
    EXPECT_FALSE(Sprite::EmojiRendersInColour("A"));
    EXPECT_FALSE(Sprite::EmojiRendersInColour("🐶🦴")) << "two pictures are not one";
    EXPECT_FALSE(Sprite::EmojiRendersInColour(""));
    auto a = Sprite::Emoji("🍎");
    ASSERT_TRUE(a);
    // The variable a still holds the first sprite, so an equal address means the same object and
    // not a new one at a reused address.
    EXPECT_EQ(a.get(), Sprite::Emoji("🍎").get()) << "cached";
    EXPECT_GT(a->width(), 50);
}

// The sprite is the drawn glyph cut to its visible pixels (alpha above 8), in RGBA32: worked out
// here the long way, from the whole glyph converted first, and compared pixel for pixel.
TEST(Render, AnEmojiSpriteIsItsGlyphCutToTheVisiblePixels) {
    TTF_Font* font = Fonts::Emoji();
    ASSERT_TRUE(font);
    for (const char* text : {"🐶", "🔒", "🇯🇵", "➖"}) {
        SCOPED_TRACE(text);
        SDL_Surface* drawn = TTF_RenderUTF8_Blended(font, text, SDL_Color{255, 255, 255, 255});
        TTF_SetFontSize(font, Fonts::EmojiPixelSize());
        ASSERT_TRUE(drawn);
        SDL_Surface* whole = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(drawn);
        ASSERT_TRUE(whole);
        // The box starts inside out, so the first visible pixel sets all four edges. If no pixel
        // is visible, maxX stays -1 and the assertion after the loop stops the test.
        int minX = whole->w, minY = whole->h, maxX = -1, maxY = -1;
        auto pixel = [](SDL_Surface* s, int x, int y) { return static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4; };
        for (int y = 0; y < whole->h; ++y)
            for (int x = 0; x < whole->w; ++x)
                if (pixel(whole, x, y)[3] > 8)
                    minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
        ASSERT_GE(maxX, 0);
        auto sprite = Sprite::Emoji(text);
        ASSERT_TRUE(sprite && sprite->surface());
        // Unlike whole, this surface is not freed here: it still belongs to the cached sprite.
        SDL_Surface* cut = sprite->surface();
        EXPECT_EQ(cut->format->format, Uint32(SDL_PIXELFORMAT_RGBA32));
        // Both edges are inside the box, hence the + 1: visible columns 3 to 10 give a width of 8.
        ASSERT_EQ(cut->w, maxX - minX + 1);
        ASSERT_EQ(cut->h, maxY - minY + 1);
        EXPECT_LT(cut->w * cut->h, whole->w * whole->h) << "a glyph has clear borders to cut";
        // Colour and alpha bytes must both match. Counting the differences gives one failure for a
        // glyph instead of one for each wrong pixel.
        int differing = 0;
        for (int y = 0; y < cut->h; ++y)
            for (int x = 0; x < cut->w; ++x)
                differing += std::memcmp(pixel(cut, x, y), pixel(whole, minX + x, minY + y), 4) != 0;
        EXPECT_EQ(differing, 0);
        SDL_FreeSurface(whole);
    }
}

TEST(Render, ASilhouetteIsTheEmojisShapeInOneColour) {
    auto emoji = Sprite::Emoji("🐘");
    auto dark = Sprite::Silhouette("🐘", 40, 36, 64);
    ASSERT_TRUE(emoji && dark);
    EXPECT_EQ(dark.get(), Sprite::Silhouette("🐘", 40, 36, 64).get()) << "cached";
    EXPECT_NE(dark.get(), Sprite::Silhouette("🐘", 0, 0, 0).get()) << "each colour its own";
    EXPECT_FALSE(Sprite::Silhouette("", 0, 0, 0));
    SDL_Surface* a = SDL_ConvertSurfaceFormat(emoji->surface(), SDL_PIXELFORMAT_RGBA32, 0);
    SDL_Surface* b = SDL_ConvertSurfaceFormat(dark->surface(), SDL_PIXELFORMAT_RGBA32, 0);
    // The loop reads both surfaces at the same x and y, so unequal sizes must stop the test before
    // it.
    ASSERT_EQ(a->w, b->w);
    ASSERT_EQ(a->h, b->h);
    int opaque = 0, colours = 0, sameAlpha = 0, pixels = a->w * a->h;
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x) {
            auto* p = static_cast<Uint8*>(a->pixels) + y * a->pitch + x * 4;
            auto* q = static_cast<Uint8*>(b->pixels) + y * b->pitch + x * 4;
            sameAlpha += p[3] == q[3];
            // Fully clear pixels are left out: their colour is never seen, so it is free to
            // differ.
            if (q[3] > 0) ++opaque, colours += q[0] == 40 && q[1] == 36 && q[2] == 64;
        }
    SDL_FreeSurface(a);
    SDL_FreeSurface(b);
    EXPECT_EQ(sameAlpha, pixels) << "the shape is the emoji's";
    // Without this lower bound an empty silhouette would pass the colour check below with 0 equal
    // to 0.
    EXPECT_GT(opaque, pixels / 5);
    EXPECT_EQ(colours, opaque) << "every drawn pixel has the one colour";
}

TEST(Render, SampleSceneScreenshotHasTheEmojiColoursAndText) {
    testing_support::TestGame game;
    game.LoadScene(game::kSampleSceneIndex);
    game.Seconds(1.5f);
    Surface shot = Shoot(game, "linkmoji_render_test.png");
    ASSERT_TRUE(shot);
    SDL_Surface* rgba = shot.get();
    EXPECT_EQ(rgba->w, 1080);
    EXPECT_EQ(rgba->h, 1920);
    auto px = [&](int x, int y) {
        auto* p = static_cast<Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
        return std::array<int, 3>{p[0], p[1], p[2]};
    };
    // The dog's brown ear sits left in the card; the background is cream; the count button orange.
    int brown = 0, distinct = 0;
    std::set<std::array<int, 3>> colours;
    // Every fourth pixel both ways gives 75 rows of 80 samples, 6000 in all, of which more than 20
    // must be brown.
    for (int y = 560; y < 860; y += 4)
        for (int x = 200; x < 520; x += 4) {
            auto c = px(x, y);
            colours.insert(c);
            if (c[0] > 100 && c[0] < 180 && c[1] < 110 && c[2] < 100) ++brown;
        }
    distinct = int(colours.size());
    EXPECT_GT(brown, 20) << "the emoji is drawn in colour";
    EXPECT_GT(distinct, 50);
    auto bg = px(20, 20);
    // The match is exact, so this corner has to stay flat and free of blending. The extra
    // parentheses keep the commas in the braces from splitting the macro's arguments.
    EXPECT_EQ(bg, (std::array<int, 3>{255, 248, 236}));
    auto button = px(300, 1300);
    EXPECT_EQ(button, (std::array<int, 3>{194, 65, 12}));
}

TEST(Render, ConfettiPiecesAreDrawnOnTheCanvas) {
    testing_support::TestGame game;
    auto& cam = GameObject::Create("cam");
    // On black, whatever is lit in the shot must come from the confetti.
    cam.AddComponent<Camera>().backgroundColor = Color::black();
    auto& canvas = Canvas::Create("Canvas");
    auto& go = GameObject::Create("Confetti", canvas);
    go.AddComponent<ParticleBurst>().count = 200;
    game.Seconds(0.3f);
    Surface shot = Shoot(game, "linkmoji_confetti_test.png");
    ASSERT_TRUE(shot);
    SDL_Surface* rgba = shot.get();
    int lit = 0;
    // Sampling every third pixel both ways reads about one in nine, so 200 lit samples stand for
    // roughly 1800 lit pixels.
    for (int y = 0; y < rgba->h; y += 3)
        for (int x = 0; x < rgba->w; x += 3) {
            auto* p = static_cast<Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
            if (p[0] + p[1] + p[2] > 150) ++lit;
        }
    EXPECT_GT(lit, 200);
}

TEST(Render, RadialFillDrawsOnlyTheFilledSweepFromTheTop) {
    testing_support::TestGame game;
    auto& cam = GameObject::Create("cam");
    cam.AddComponent<Camera>().backgroundColor = Color::black();
    auto& canvas = Canvas::Create("Canvas");
    auto& go = GameObject::Create("Dial", canvas);
    go.transform().sizeDelta = {400, 400};
    auto& img = go.AddComponent<Image>();
    img.type = Image::Type::Filled;
    img.fillMethod = Image::FillMethod::Radial360;
    img.fillAmount = 0.25f; // clockwise from 12 o'clock: the upper-right quarter
    Surface shot = Shoot(game, "linkmoji_radial_test.png");
    ASSERT_TRUE(shot);
    SDL_Surface* rgba = shot.get();
    // Red alone is enough here: it is 0 on the black background and 255 on the filled part.
    auto red = [&](int x, int y) { return static_cast<Uint8*>(rgba->pixels)[y * rgba->pitch + x * 4]; };
    // Screen centre is (540, 960); y grows downwards in the picture.
    EXPECT_EQ(red(540 + 100, 960 - 100), 255) << "upper right is filled";
    // The fill covers 0.25 * 360 = 90 degrees. This point lies at 315 degrees clockwise from the
    // top and would be lit if the sweep ran the other way.
    EXPECT_EQ(red(540 - 100, 960 - 100), 0) << "upper left is not";
    // This point lies at 135 degrees and would be lit if the sweep began at 3 o'clock or went too
    // far.
    EXPECT_EQ(red(540 + 100, 960 + 100), 0) << "lower right is not";
}

} // namespace
