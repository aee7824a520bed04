#pragma once
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

/// The few builders the phone's own screens (test ads, the consent form, the system alert, the
/// Wi-Fi page) are drawn with; they stand apart from the game's look on purpose.
namespace platform::overlay {

engine::GameObject& Rect(const std::string& name, engine::GameObject& parent, engine::Vector2 size,
                         engine::Vector2 pos);

engine::Image& Panel(const std::string& name, engine::GameObject& parent, engine::Vector2 size, engine::Vector2 pos,
                     engine::Color color, engine::Image::Shape shape, float radius = 0);

engine::Text& Label(const std::string& name, engine::GameObject& parent, const std::string& text, int size,
                    engine::Vector2 box, engine::Vector2 pos, engine::Color color,
                    engine::FontStyle style = engine::FontStyle::Bold,
                    engine::TextAnchor align = engine::TextAnchor::MiddleCenter);

} // namespace platform::overlay
