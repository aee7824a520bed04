#pragma once
#include "engine/core/component.hpp"

namespace game {

/// The main menu's play-mode buttons (bound by the scene).
class MainMenuHandler : public engine::Component {
public:
    /// Starts the player's current main-mode level in this scene.
    void OnBtnPlayMode_Main();
    /// Loads the drag mode's scene.
    void OnBtnPlayMode_Drag();
    /// Loads the connect mode's scene.
    void OnBtnPlayMode_Connect();
};

} // namespace game
