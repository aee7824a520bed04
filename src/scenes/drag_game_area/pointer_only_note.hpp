#pragma once
#include "engine/core/game_object.hpp"
#include "engine/ui/keyboard_target.hpp"

namespace game::drag_area {

/// The sand is dug only by a drawn line, so Sand Drop is the one mode a keyboard cannot play. As
/// the carving area's keyboard stop, this tells a keyboard player so on any level: the note shows
/// once the focus is shown on the carving area and at each key it gets, for `kSeconds`; the arrows
/// still take the focus on to the pause button, Enter, Space and Backspace do nothing else.
class PointerOnlyNote : public engine::KeyboardTarget {
public:
    static constexpr float kSeconds = 3.0f;
    /// The note's panel, shown while the message stands.
    engine::Ref<engine::GameObject> Note;
    /// The first level's introduction, which says the same while it is up.
    engine::Ref<engine::GameObject> Introduction;

    void Update() override;
    bool OnKey(engine::KeyCode key) override;
    engine::Rect KeyboardRect() const override;
    void OnFocusChanged() override;

private:
    void Show();
    bool m_focusTaken = false;
    float m_left = 0;
};

/// The note over the sand and the carving area's stop that shows it.
void BuildPointerOnlyNote(engine::GameObject& safe, engine::GameObject& carvingArea, engine::GameObject* introduction);

} // namespace game::drag_area
