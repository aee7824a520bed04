#pragma once
#include "engine/core/game_object.hpp"
#include "puzzle/emoji_button_base.hpp"

/// Marks on an emoji button that say without colour what its colour says.
namespace game::game_area {

/// Gives `button` its held and linked figures on a white badge `badge` layout units across (the
/// figure 0.75 of it), centred at `at` on the button; hidden until the button's state shows them.
void AddStateMarks(EmojiButtonBase& button, float badge, engine::Vector2 at);

/// A cross `size` layout units across at `at` on `button`, hidden: the mark of a wrong link.
engine::GameObject& MakeWrongMark(const std::string& name, engine::GameObject& button, float size, engine::Vector2 at);

} // namespace game::game_area
