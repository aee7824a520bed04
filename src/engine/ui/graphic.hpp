#pragma once
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace engine {

/// Something drawn on a canvas: a colour and whether the pointer can hit it.
class Graphic : public Component {
public:
    Color color = Color::white();
    /// Only raycast targets take pointer hits; a hit goes to the topmost one.
    bool raycastTarget = true;
    /// Whether a point in canvas space lies on this graphic (its rectangle by default).
    virtual bool Raycast(Vector2 canvasPoint) const;
};

} // namespace engine
