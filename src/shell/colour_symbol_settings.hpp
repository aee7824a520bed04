#pragma once

namespace game {

/// The player's colour-symbol setting, kept in the store (on unless the player turns it off):
/// on, every colour-coded board also marks with a figure what its colours say (a connect dot's
/// colour, an emoji in hand or linked).
class ColourSymbolSettings {
public:
    /// Preference key (1 = symbols shown); the connect mode's name for it, kept for stored games.
    static constexpr const char* kKey = "^Mode_Connect_ColourSymbols";

    static bool On();
    static void SetOn(bool on);
};

} // namespace game
