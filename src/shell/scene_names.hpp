#pragma once
#include <cstdint>

namespace game {

/// The app's scenes; the value is the build index they are loaded by.
enum class SceneNames : std::int32_t {
    Splash = 0,          ///< start-up steps; the first scene
    GameArea = 1,        ///< main menu, main mode and challenge mode
    DragGameArea = 2,    ///< drag mode
    ConnectGameArea = 3, ///< connect mode
};

constexpr int BuildIndex(SceneNames scene) { return static_cast<int>(scene); }

} // namespace game
