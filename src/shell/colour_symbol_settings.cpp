/*
 * Stores the flag as 1 or 0; a store without the key reads as on.
 */
#include "shell/colour_symbol_settings.hpp"

#include "engine/prefs/player_prefs.hpp"

namespace game {

bool ColourSymbolSettings::On() { return engine::PlayerPrefs::GetInt(kKey, 1) != 0; }
void ColourSymbolSettings::SetOn(bool on) { engine::PlayerPrefs::SetInt(kKey, on ? 1 : 0); }

} // namespace game
