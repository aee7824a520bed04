#pragma once
#include "engine/core/component.hpp"
#include "engine/render/camera.hpp"

namespace game {

/// Sizes the camera so one world unit is one screen pixel.
class CameraOrthagraphicSizeCorrector : public engine::Component {
public:
    engine::Ref<engine::Camera> myCamera;
    float Size = -1;
    float ScreenWidth = 0, ScreenHeight = 0; ///< pixels

    void Start() override { SizeCorrection(); }
    void SizeCorrection();
    /// The size from the stored screen size, without touching the camera.
    float SizeCalculation() const;
};

} // namespace game
