#pragma once
#include <memory>

#include "engine/render/sprite.hpp"
#include "engine/ui/graphic.hpp"

namespace engine {

/// A picture or a plain shape filling its rectangle, tinted by `color`.
class Image : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    /// Without a sprite the image draws this shape.
    enum class Shape { Rectangle, RoundedRectangle, Circle, Ring };

    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    float fillAmount = 1.0f;    ///< 0..1 share drawn when Filled
    bool fillClockwise = true;  ///< radial fill starts at the top
    bool preserveAspect = true; ///< sprites keep their proportions inside the rectangle
    Shape shape = Shape::Rectangle;
    float cornerRadius = 24;    ///< layout units, RoundedRectangle
    float ringThickness = 12;   ///< layout units, Ring

    bool Raycast(Vector2 canvasPoint) const override;
};

} // namespace engine
