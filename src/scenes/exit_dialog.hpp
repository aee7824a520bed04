#pragma once
#include "engine/core/game_object.hpp"

namespace game {

/// Adds the exit confirmation to a scene: an "ExitMenu" object holding the ExitMenuHandler and
/// its hidden dialog "ExitDialog" with "BtnExitYes" (quit) and "BtnExitNo" (stay). Escape or
/// closing the window opens it; call it last so the dialog draws above the scene's screens.
engine::GameObject& BuildExitDialog(engine::GameObject& canvas);

} // namespace game
