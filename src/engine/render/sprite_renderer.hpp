#pragma once
#include <memory>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/render/sprite.hpp"

namespace engine {

/// A world-space picture (or shape) centred on its object, `size` world units across.
class SpriteRenderer : public Component {
public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::white();
    Vector2 size{1, 1};
    int sortingOrder = 0;
    bool circle = false; ///< without a sprite: a filled circle instead of a square
};

} // namespace engine
