/*
 * Starts with a portrait screen that is safe over its whole area.
 */
#include "engine/ui/screen.hpp"

namespace engine {

float Screen::width = 1080;
float Screen::height = 1920;
Rect Screen::safeArea{0, 0, 1080, 1920};

} // namespace engine
