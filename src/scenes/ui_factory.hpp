#pragma once
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace game {

/// The game's look in one place: colours and the small builders every scene uses.
namespace Look {
inline constexpr engine::Color Background = engine::Color::Bytes(255, 248, 236);
inline constexpr engine::Color Primary = engine::Color::Bytes(255, 138, 61);
inline constexpr engine::Color Secondary = engine::Color::Bytes(77, 171, 247);
inline constexpr engine::Color Accent = engine::Color::Bytes(132, 94, 247);
inline constexpr engine::Color Good = engine::Color::Bytes(64, 192, 87);
inline constexpr engine::Color Bad = engine::Color::Bytes(250, 82, 82);
inline constexpr engine::Color Ink = engine::Color::Bytes(52, 58, 64);
inline constexpr engine::Color Card = engine::Color::Bytes(255, 255, 255);
inline constexpr engine::Color Shade = engine::Color(0, 0, 0, 0.55f);
} // namespace Look

/// A rectangle object under `parent`, centred at `pos` (layout units from the parent's centre).
engine::GameObject& MakeRect(const std::string& name, engine::GameObject& parent, engine::Vector2 size,
                             engine::Vector2 pos = {0, 0});
/// A panel (rounded rectangle image).
engine::Image& MakePanel(const std::string& name, engine::GameObject& parent, engine::Vector2 size, engine::Vector2 pos,
                         engine::Color color, float radius = 36);
/// A text filling its rectangle.
engine::Text& MakeText(const std::string& name, engine::GameObject& parent, const std::string& text, int fontSize,
                       engine::Vector2 size, engine::Vector2 pos = {0, 0}, engine::Color color = Look::Ink);
/// A rounded button (face child "Face", caption child "Text") with a soft shadow under it.
engine::Button& MakeButton(const std::string& name, engine::GameObject& parent, const std::string& caption,
                           engine::Vector2 size, engine::Vector2 pos, engine::Color color = Look::Primary, int fontSize = 56);
/// An emoji picture (nothing drawn when the font lacks it).
engine::Image& MakeEmoji(const std::string& name, engine::GameObject& parent, const std::string& emoji,
                         engine::Vector2 size, engine::Vector2 pos = {0, 0});
/// A full-screen dark backdrop that swallows touches, for popups.
engine::Image& MakeBackdrop(const std::string& name, engine::GameObject& parent);

} // namespace game
