#include "connect_mode/connect_palette.hpp"

namespace game {
using engine::Color;

namespace {

// Twelve colours any two of which stay at least ΔE2000 20 apart to most eyes and 10 apart under
// protanopia, deuteranopia and tritanopia, and as far from the white empty tile: four of the
// Okabe-Ito colours and eight picked around them by that rule. No two lean on lightness alone
// for one kind of eye, so the symbols are a second cue, not the only one.
constexpr std::array<Color, ConnectPalette::kColours + 1> kDots = {
    Color::Bytes(173, 181, 189), // 0: none
    Color::Bytes(230, 159, 0),   // orange
    Color::Bytes(86, 180, 233),  // sky blue
    Color::Bytes(0, 158, 115),   // bluish green
    Color::Bytes(240, 228, 66),  // yellow
    Color::Bytes(68, 0, 34),     // dark plum
    Color::Bytes(153, 34, 255),  // violet
    Color::Bytes(221, 0, 0),     // red
    Color::Bytes(85, 85, 68),    // olive grey
    Color::Bytes(0, 68, 119),    // deep blue
    Color::Bytes(153, 136, 153), // mauve grey
    Color::Bytes(153, 238, 170), // mint
    Color::Bytes(255, 85, 119),  // rose
};

constexpr std::array<ConnectPalette::Symbol, ConnectPalette::kColours> kSymbols = {
    ConnectPalette::Symbol::Disc,    ConnectPalette::Symbol::Square,  ConnectPalette::Symbol::Diamond,
    ConnectPalette::Symbol::Plus,     ConnectPalette::Symbol::Cross,   ConnectPalette::Symbol::Cup,
    ConnectPalette::Symbol::Corner,   ConnectPalette::Symbol::Tee,     ConnectPalette::Symbol::Triangle,
    ConnectPalette::Symbol::Chevron,  ConnectPalette::Symbol::Equals,  ConnectPalette::Symbol::Pillars,
};

constexpr Color kEmptyTile = Color::Bytes(255, 255, 255);

Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

} // namespace

Color ConnectPalette::Dot(int colour) {
    if (colour < 1 || colour > kColours) return kDots[0];
    return kDots[std::size_t(colour)];
}

Color ConnectPalette::Tile(int colour) {
    if (colour < 1 || colour > kColours) return kEmptyTile;
    return Mix(kEmptyTile, kDots[std::size_t(colour)], 0.38f);
}

Color ConnectPalette::TileDeep(int colour) {
    if (colour < 1 || colour > kColours) return Color::Bytes(241, 243, 245);
    return Mix(kEmptyTile, kDots[std::size_t(colour)], 0.6f);
}

ConnectPalette::Symbol ConnectPalette::SymbolOf(int colour) {
    if (colour < 1) return Symbol::Disc;
    return kSymbols[std::size_t((colour - 1) % kColours)];
}

Color ConnectPalette::SymbolInk(int colour) {
    const Color c = Dot(colour);
    const float luma = 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
    return luma > 0.55f ? Color::Bytes(33, 37, 41) : Color::white();
}

} // namespace game
