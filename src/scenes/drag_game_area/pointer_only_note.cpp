#include "scenes/drag_game_area/pointer_only_note.hpp"

#include "engine/core/time.hpp"
#include "scenes/ui_factory.hpp"

namespace game::drag_area {
using namespace engine;

void PointerOnlyNote::Update() {
    // The carving area is the scene's main surface: a keyboard player starts on it, so the first
    // key shows the note rather than a ring round some button.
    if (!m_focusTaken) {
        m_focusTaken = true;
        TakeFocus();
    }
    if (m_left <= 0) return;
    m_left -= Time::unscaledDeltaTime;
    if (m_left <= 0)
        if (GameObject* n = Note.get()) n->SetActive(false);
}

bool PointerOnlyNote::OnKey(KeyCode key) {
    Show();
    // An arrow is the navigator's, so the pause button stays in reach.
    return key != KeyCode::Up && key != KeyCode::Down && key != KeyCode::Left && key != KeyCode::Right;
}

Rect PointerOnlyNote::KeyboardRect() const {
    Vector2 c[4];
    transform().GetWorldCorners(c);
    return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
}

void PointerOnlyNote::OnFocusChanged() {
    if (showsFocus()) Show();
}

void PointerOnlyNote::Show() {
    if (const GameObject* intro = Introduction.get(); intro && intro->activeInHierarchy()) return;
    m_left = kSeconds;
    if (GameObject* n = Note.get()) n->SetActive(true);
}

void BuildPointerOnlyNote(GameObject& safe, GameObject& carvingArea, GameObject* introduction) {
    // Between the first level's introduction and the sand, so it covers neither.
    auto& note = MakePanel("PointerOnlyNote", safe, {900, 100}, {0, 390}, Color(1, 1, 1, 0.92f), 50);
    note.raycastTarget = false;
    MakeText("PointerOnlyNoteText", note.gameObject(), "Played with a mouse or a finger, not the keys", 38, {840, 60},
             {0, 0}, Look::Ink)
        .raycastTarget = false;
    note.gameObject().SetActive(false);
    auto& stop = carvingArea.AddComponent<PointerOnlyNote>();
    stop.Note = note.gameObject();
    stop.Introduction = introduction;
}

} // namespace game::drag_area
