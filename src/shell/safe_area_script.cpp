/*
 * Divides the safe area's edges by the screen's size to get the panel's anchors.
 */
#include "shell/safe_area_script.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/screen.hpp"

namespace game {

void SafeAreaScript::Awake() {
    auto& rt = transform();
    safeArea = engine::Screen::safeArea;
    float w = engine::Screen::width, h = engine::Screen::height;
    // On a screen 2000 high, an area starting at 100 and 1800 high gives 0.05 and 0.95.
    minAnchor = {safeArea.x / w, safeArea.y / h};
    maxAnchor = {(safeArea.x + safeArea.width) / w, (safeArea.y + safeArea.height) / h};
    rt.anchorMin = minAnchor;
    rt.anchorMax = maxAnchor;
}

} // namespace game
