#pragma once
#include <array>
#include <cstddef>

#include "engine/core/math.hpp"
#include "shell/colour_symbol_settings.hpp"

namespace game {

/// The connect mode's colours and the symbol each colour carries for colour-blind players.
/// Colour numbers run from 1; colour 0 is "no colour" (a free cell).
class ConnectPalette {
public:
    /// Colours a level may use.
    static constexpr int kColours = 12;
    /// Preference key of the symbol switch (1 = symbols shown, the default).
    static constexpr const char* kSymbolsKey = ColourSymbolSettings::kKey;

    /// The simple figures a colour's symbol is drawn from: each its own outline, none another
    /// with a dot more or less or a ring round it, so none is read for another at a glance.
    enum class Symbol { Disc, Square, Diamond, Plus, Cross, Cup, Corner, Tee, Triangle, Chevron, Equals, Pillars };

    /// Full colour of a dot and its path; colour 0 and unknown numbers give a neutral grey.
    static engine::Color Dot(int colour);
    /// The light shade a tile takes when a path crosses it (0: the empty tile).
    static engine::Color Tile(int colour);
    /// The second tile skin: a deeper shade of the same colours.
    static engine::Color TileDeep(int colour);
    /// The symbol of a colour (colours past the table repeat it).
    static Symbol SymbolOf(int colour);
    /// Colour of a symbol drawn on top of the dot's colour: dark on light colours, white on dark.
    static engine::Color SymbolInk(int colour);

    /// Whether symbols are shown: the player's setting for every board.
    static bool SymbolsOn() { return ColourSymbolSettings::On(); }
    static void SetSymbolsOn(bool on) { ColourSymbolSettings::SetOn(on); }
};

} // namespace game
