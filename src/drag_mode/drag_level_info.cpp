/*
 * Centres the main camera on x 0 at the level's start height when enabled.
 */
#include "drag_mode/drag_level_info.hpp"

#include "engine/core/game_object.hpp"
#include "engine/render/camera.hpp"

namespace game {

void DragLevelInfo::OnEnable() {
    if (engine::Camera* camera = engine::Camera::main()) camera->transform().SetPosition({0, CameraStartY(), -10});
}

} // namespace game
