#pragma once
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "shell/mode_manager.hpp"
#include "shell/play_mode_data_info.hpp"

namespace game::game_area {

/// What one mode button of the menu is made of.
struct ModeButtonLook {
    std::string mode;       ///< "Drag" or "Connect": names the objects (BtnPlayMode_Drag, …)
    std::string caption;    ///< the open face's caption
    std::string emoji;      ///< the mode's picture, on the locked face and in the popup
    engine::Color color;
    std::string unlockKey;  ///< store key of the video unlock
    std::string videoType, videoLabel;
    std::string progressKey; ///< the mode's own level index key: the "new" badge shows while it is 1 or less
};

/// A mode button at `pos` under the menu: the open face (a play button, returned through
/// `play`) and the locked face (lock, unlock level, unlock video button).
PlayModeDataInfo& BuildModeButton(engine::GameObject& menu, const ModeButtonLook& look, engine::Vector2 pos,
                                  engine::Button*& play);

/// The popup that announces a newly opened mode, wired to `modes`.
void BuildModeUnlockPopup(engine::GameObject& canvas, ModeManager& modes, const ModeButtonLook& drag,
                          const ModeButtonLook& connect);

} // namespace game::game_area
