#pragma once
#include <memory>

#include "engine/render/sprite.hpp"
#include "engine/ui/image.hpp"

namespace game {

/// Puts a picture on an image; without one the image draws nothing (not its plain shape).
inline void ShowPicture(engine::Image& image, std::shared_ptr<engine::Sprite> picture) {
    image.color = picture ? engine::Color::white() : engine::Color::clear();
    image.sprite = std::move(picture);
}

} // namespace game
