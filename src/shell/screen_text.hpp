#pragma once
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/random.hpp"
#include "engine/ui/text.hpp"

namespace game {

/// Shows or hides an object the scene may not have made.
inline void Show(const engine::Ref<engine::GameObject>& o, bool on) {
    if (o) o->SetActive(on);
}
/// Shows one of the objects at random (the celebrations of an end screen).
inline void ShowOneOf(const std::vector<engine::Ref<engine::GameObject>>& list) {
    if (list.empty()) return;
    if (auto& o = list[size_t(engine::Random::Range(0, int(list.size())))]) o->SetActive(true);
}
/// Writes a number into a text the scene may not have made.
inline void SetText(const engine::Ref<engine::Text>& t, int v) {
    if (t) t->text = std::to_string(v);
}

} // namespace game
