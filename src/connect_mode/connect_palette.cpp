#include "connect_palette.hpp"

#include "engine/prefs/player_prefs.hpp"

namespace game {
using engine::Color;

namespace {

// The first eight are the Okabe-Ito colours, chosen because they stay apart for protanopia,
// deuteranopia and tritanopia alike; the last four add lightness steps (dark navy, pale grey,
// brown, pink) so that even a colour pair that looks alike differs in brightness, and the
// symbols settle the rest.
constexpr std::array<Color, ConnectPalette::kColours + 1> kDots = {
    Color::Bytes(173, 181, 189), // 0: none
    Color::Bytes(230, 159, 0),   // orange
    Color::Bytes(86, 180, 233),  // sky blue
    Color::Bytes(0, 158, 115),   // bluish green
    Color::Bytes(240, 228, 66),  // yellow
    Color::Bytes(0, 114, 178),   // blue
    Color::Bytes(213, 94, 0),    // vermillion
    Color::Bytes(204, 121, 167), // reddish purple
    Color::Bytes(45, 45, 45),    // near black
    Color::Bytes(33, 50, 110),   // dark navy
    Color::Bytes(190, 190, 190), // pale grey
    Color::Bytes(140, 86, 45),   // brown
    Color::Bytes(255, 170, 200), // pink
};

constexpr std::array<ConnectPalette::Symbol, ConnectPalette::kColours> kSymbols = {
    ConnectPalette::Symbol::Disc,    ConnectPalette::Symbol::Square,  ConnectPalette::Symbol::Diamond,
    ConnectPalette::Symbol::Plus,    ConnectPalette::Symbol::Cross,   ConnectPalette::Symbol::Ring,
    ConnectPalette::Symbol::Bar,     ConnectPalette::Symbol::TwoDots, ConnectPalette::Symbol::ThreeDots,
    ConnectPalette::Symbol::Target,  ConnectPalette::Symbol::Equals,  ConnectPalette::Symbol::Pillars,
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

bool ConnectPalette::SymbolsOn() { return engine::PlayerPrefs::GetInt(kSymbolsKey, 1) != 0; }
void ConnectPalette::SetSymbolsOn(bool on) { engine::PlayerPrefs::SetInt(kSymbolsKey, on ? 1 : 0); }

} // namespace game
