/*
 * Copies the screen's pixel size and sets the camera's orthographic size to half the height.
 */
#include "shell/camera_orthagraphic_size_corrector.hpp"

#include <cmath>

#include "engine/ui/screen.hpp"

namespace game {

float CameraOrthagraphicSizeCorrector::SizeCalculation() const {
    float w = ScreenWidth, h = ScreenHeight;
    // The sum reduces to 2w, so the size is h/2: 1080 x 1920 gives 2073600 / 2160 = 960.
    float denom = std::fabs((w + h) + (w - h));
    return denom > 0 ? std::fabs(w * h / denom) : 0.0f;
}

void CameraOrthagraphicSizeCorrector::SizeCorrection() {
    ScreenWidth = engine::Screen::width;
    ScreenHeight = engine::Screen::height;
    Size = SizeCalculation();
    if (myCamera) myCamera->orthographicSize = Size;
}

} // namespace game
