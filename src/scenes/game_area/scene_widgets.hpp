#pragma once
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation.hpp"
#include "engine/anim/animation_clip.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "scenes/ui_factory.hpp"

/// The small builders the game scene's screens and boards share.
namespace game::game_area {

using Keys1 = std::vector<engine::Key<float>>;
using Keys2 = std::vector<engine::Key<engine::Vector2>>;
using KeysB = std::vector<engine::Key<bool>>;

/// Calls a function on the click of a button; scene wiring for operations the scene binds.
void OnClick(engine::Button& b, std::function<void()> fn);

/// The clips of these names that exist.
std::vector<std::shared_ptr<engine::AudioClip>> Clips(std::initializer_list<const char*> names);

/// A hidden popup under `canvas`: a backdrop and a titled card; returns the card.
engine::GameObject& Popup(const std::string& name, engine::GameObject& canvas, engine::Vector2 cardSize,
                          const std::string& title, engine::Color titleColor = Look::Ink);

/// Hides the popup of a card made by Popup (the popup root is the card's parent).
void ClosePopupOf(engine::GameObject& card);

/// A small round close button in a popup card's top-right corner.
engine::Button& MakeCloseButton(const std::string& name, engine::GameObject& card, engine::Vector2 cardSize);

/// A uniform scale pulse: 1 → `to` → 1 over `seconds`.
std::shared_ptr<engine::AnimationClip> PulseClip(const std::string& name, float to, float seconds, bool loop);

engine::Animation& AddAnimation(engine::GameObject& go, std::shared_ptr<engine::AnimationClip> clip,
                                bool playAutomatically);

/// A pointing hand under `parent`: the container's origin is where the finger points, and the
/// picture taps by `tapBy` and back.
engine::GameObject& MakeTappingHand(const std::string& name, engine::GameObject& parent, const std::string& emoji,
                                    engine::Vector2 pos, engine::Vector2 pictureOffset, engine::Vector2 tapBy);

} // namespace game::game_area
