/*
 * Keeps hover and press flags from pointer events, derives the tint from them, shrinks a separate
 * face object while pressed, and passes clicks on through Press.
 */
#include "engine/ui/button.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/pointer_event_data.hpp"

namespace engine {

Button::Button() { HandlePointer(PointerDown | PointerUp | PointerEnter | PointerExit | PointerClick); }

void Button::Press() {
    if (!interactable || !isActiveAndEnabled()) return;
    onClick.Invoke();
}

// The order matters: a pressed button is normally hovered too, and the pressed colour must win.
Color Button::CurrentTint() const {
    if (!interactable) return disabledColor;
    if (m_pressed) return pressedColor;
    if (m_hover) return highlightedColor;
    return normalColor;
}

void Button::ShowPressed(bool pressed) {
    Graphic* face = targetGraphic.get();
    // The button's own object keeps its size: its animations and its hit area stay as they are.
    if (!face || &face->gameObject() == &gameObject()) return;
    Transform& t = face->transform();
    // m_faceShrunk keeps a second press from saving the already shrunk scale as the original,
    // which would leave the face small after release.
    if (pressed && !m_faceShrunk && pressedScale != 1) {
        m_faceScale = t.localScale();
        t.SetLocalScale(m_faceScale * pressedScale);
        m_faceShrunk = true;
    } else if (!pressed && m_faceShrunk) {
        t.SetLocalScale(m_faceScale);
        m_faceShrunk = false;
    }
}

void Button::OnPointerDown(PointerEventData&) {
    m_pressed = interactable;
    ShowPressed(m_pressed);
}
void Button::OnPointerUp(PointerEventData&) {
    m_pressed = false;
    ShowPressed(false);
}
void Button::OnPointerEnter(PointerEventData&) { m_hover = true; }
void Button::OnPointerExit(PointerEventData&) { m_hover = false; }
void Button::OnPointerClick(PointerEventData&) { Press(); }
// A disabled component is sent no PointerUp or PointerExit, so the state is cleared here.
void Button::OnDisable() {
    m_pressed = m_hover = false;
    ShowPressed(false);
}

} // namespace engine
