/*
 * Writes the icon as SVG text from the same layout constants as the raster picture. Both emoji are
 * encoded to Base64 PNG first, so a failure returns an empty string before any markup is built.
 * The shapes then follow from back to front, since SVG paints in document order. SVG's y axis
 * points down like the layout's, so coordinates are used without flipping.
 */
#include "icon_svg.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <cstdio>
#include <vector>

#include "engine/render/sprite.hpp"
#include "icon_layout.hpp"
#include "scenes/ui_factory.hpp"

namespace icon {
namespace {
using L = IconLayout;

// Packs three bytes into 24 bits and emits four 6-bit digits, padding a short last group with '='.
// The single byte 0x4D gives digits 19 and 16, hence "TQ==".
std::string Base64(const std::vector<unsigned char>& bytes) {
    static const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (size_t i = 0; i < bytes.size(); i += 3) {
        unsigned v = unsigned(bytes[i]) << 16;
        if (i + 1 < bytes.size()) v |= unsigned(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) v |= bytes[i + 2];
        out += digits[(v >> 18) & 63];
        out += digits[(v >> 12) & 63];
        out += i + 1 < bytes.size() ? digits[(v >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? digits[v & 63] : '=';
    }
    return out;
}

std::string EmojiPng(std::string_view emoji, std::string& error) {
    auto sprite = engine::Sprite::Emoji(emoji);
    if (!sprite || !sprite->surface()) {
        error = "the colour emoji font cannot draw " + std::string(emoji);
        return {};
    }
    // The memory stream cannot grow, so the buffer is sized for the raw RGBA pixels plus 4096
    // bytes for PNG overhead.
    std::vector<unsigned char> bytes(size_t(sprite->width()) * sprite->height() * 4 + 4096);
    SDL_RWops* rw = SDL_RWFromMem(bytes.data(), int(bytes.size()));
    // The final 0 keeps the stream open after saving, because its position is still needed to
    // learn the encoded length.
    if (!rw || IMG_SavePNG_RW(sprite->surface(), rw, 0) != 0) {
        if (rw) SDL_RWclose(rw);
        error = std::string("cannot encode an emoji: ") + IMG_GetError();
        return {};
    }
    // The write position is the PNG's length; it must be read before the stream is closed.
    bytes.resize(size_t(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    return Base64(bytes);
}

// Components must lie in 0 to 1, as the buffer holds just '#', six digits and the terminator.
// Alpha is dropped. The line colour becomes #ffeb04.
std::string Hex(engine::Color c) {
    char buf[8];
    auto b = [](float f) { return int(f * 255.0f + 0.5f); };
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", b(c.r), b(c.g), b(c.b));
    return buf;
}

// %g drops trailing zeros, so 1024 prints as "1024" and the shadow's alpha as "0.18".
std::string Num(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", double(v));
    return buf;
}

// Takes a centre, while SVG wants the top left corner: a 300 pixel tile centred on 300 starts at
// 150.
std::string Rect(float cx, float cy, float size, float radius, const std::string& paint) {
    return "  <rect x=\"" + Num(cx - size / 2) + "\" y=\"" + Num(cy - size / 2) + "\" width=\"" + Num(size) +
           "\" height=\"" + Num(size) + "\" rx=\"" + Num(radius) + "\" " + paint + "/>\n";
}

} // namespace

std::string IconSvg::Make(std::string& error) {
    std::string first = EmojiPng(L::kFirstEmoji, error);
    if (first.empty()) return {};
    std::string second = EmojiPng(L::kSecondEmoji, error);
    if (second.empty()) return {};

    const float c = L::kSize / 2;
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                      "width=\"" +
                      Num(L::kSize) + "\" height=\"" + Num(L::kSize) + "\" viewBox=\"0 0 " + Num(L::kSize) + " " +
                      Num(L::kSize) +
                      "\">\n"
                      "  <title>Linkmoji</title>\n";
    svg += Rect(c, c, L::kSize - 2 * L::kPlateInset, L::kPlateRadius, "fill=\"" + Hex(game::Look::Secondary) + "\"");
    svg += "  <line x1=\"" + Num(L::kFirstTile.x) + "\" y1=\"" + Num(L::kFirstTile.y) + "\" x2=\"" +
           Num(L::kSecondTile.x) + "\" y2=\"" + Num(L::kSecondTile.y) + "\" stroke=\"" + Hex(L::kLineColor) +
           "\" stroke-width=\"" + Num(L::kLineWidth) + "\" stroke-linecap=\"round\"/>\n";
    for (auto [centre, png] : {std::pair{L::kFirstTile, &first}, std::pair{L::kSecondTile, &second}}) {
        // The drop is added because y points down, putting the first shadow's centre at y 314.
        svg += Rect(centre.x, centre.y + L::kShadowDrop, L::kTileSize, L::kTileRadius,
                    "fill=\"#000000\" fill-opacity=\"" + Num(L::kShadowColor.a) + "\"");
        svg += Rect(centre.x, centre.y, L::kTileSize, L::kTileRadius, "fill=\"" + Hex(game::Look::Card) + "\"");
        svg += "  <image x=\"" + Num(centre.x - L::kEmojiSize / 2) + "\" y=\"" + Num(centre.y - L::kEmojiSize / 2) +
               "\" width=\"" + Num(L::kEmojiSize) + "\" height=\"" + Num(L::kEmojiSize) +
               "\" xlink:href=\"data:image/png;base64," + *png + "\"/>\n";
    }
    svg += "</svg>\n";
    return svg;
}

} // namespace icon
