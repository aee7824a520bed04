#pragma once
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace game {

/// The game's look in one place: colours and the small builders every scene uses. White text
/// on each of the five colours, and each of them as text on the card or the background, reads
/// at 4.5:1 or better.
namespace Look {
inline constexpr engine::Color Background = engine::Color::Bytes(255, 248, 236);
inline constexpr engine::Color Primary = engine::Color::Bytes(194, 65, 12);
inline constexpr engine::Color Secondary = engine::Color::Bytes(25, 113, 194);
inline constexpr engine::Color Accent = engine::Color::Bytes(103, 65, 217);
// Good leans to blue a little so that a deuteranope still tells the win screen from the lose one.
inline constexpr engine::Color Good = engine::Color::Bytes(27, 122, 74);
inline constexpr engine::Color Bad = engine::Color::Bytes(201, 42, 42);
inline constexpr engine::Color Ink = engine::Color::Bytes(52, 58, 64);
/// A price's face: deep enough that both the affordable white and the unaffordable pink on it
/// read at 4.5:1.
inline constexpr engine::Color Price = engine::Color::Bytes(154, 52, 18);
inline constexpr engine::Color CannotAfford = engine::Color::Bytes(255, 201, 201);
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
/// Each side of a button's hit area at least this, logical px (about 8 mm on a phone): a smaller
/// button is drawn at its size inside a larger touch area.
inline constexpr float kSmallestTarget = 132;
/// A rounded button (face child "Face", caption child "Text") with a soft shadow under it, its
/// touch area at least kSmallestTarget each way around the face.
engine::Button& MakeButton(const std::string& name, engine::GameObject& parent, const std::string& caption,
                           engine::Vector2 size, engine::Vector2 pos, engine::Color color = Look::Primary, int fontSize = 56);
/// An emoji picture (nothing drawn when the font lacks it).
engine::Image& MakeEmoji(const std::string& name, engine::GameObject& parent, const std::string& emoji,
                         engine::Vector2 size, engine::Vector2 pos = {0, 0});
/// A full-screen dark backdrop that swallows touches, for popups.
engine::Image& MakeBackdrop(const std::string& name, engine::GameObject& parent);

} // namespace game
