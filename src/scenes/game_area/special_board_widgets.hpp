#pragma once
#include <string>

#include "engine/core/game_object.hpp"
#include "puzzle/styles/emoji_match_button_data.hpp"
#include "puzzle/styles/emoji_match_show_case_script.hpp"

/// Pieces the special styles' boards share: cards to drag, show cases with eyes, the tutorial
/// overlays.
namespace game::game_area {

/// Seconds-scaled pull of a card back to its place: most of the way in about a third of a second.
inline constexpr float kCardGlide = 9;

/// A card picture the finger can drag, `size` layout units square.
EmojiMatchButtonData& MakeMatchCard(const std::string& name, engine::GameObject& parent, engine::Vector2 pos, float size);

/// A show case with `images` pictures (one shown at a time, stepped by triggers Show1, Show2)
/// and, if `eyes`, a pair of blinking eyes on its rim.
EmojiMatchShowCaseScript& MakeShowCase(const std::string& name, engine::GameObject& parent, engine::Vector2 pos,
                                       engine::Vector2 size, int images, bool eyes);

/// A tutorial overlay that lets touches through: a tapping hand at `handAt` and a caption.
engine::GameObject& MakeTutorialOverlay(const std::string& name, engine::GameObject& parent, engine::Vector2 handAt,
                                        const std::string& caption);

/// A board root filling the area between the level header and the bottom, hidden until spawned.
engine::GameObject& MakeBoardRoot(const std::string& name, engine::GameObject& area);

} // namespace game::game_area
