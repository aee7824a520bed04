#include "engine/ui/button.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/pointer_event_data.hpp"

namespace engine {

Button::Button() { HandlePointer(PointerDown | PointerUp | PointerEnter | PointerExit | PointerClick); }

void Button::Press() {
    if (!interactable || !isActiveAndEnabled()) return;
    onClick.Invoke();
}

Color Button::CurrentTint() const {
    if (!interactable) return disabledColor;
    if (m_pressed) return pressedColor;
    if (m_hover) return highlightedColor;
    return normalColor;
}

void Button::OnPointerDown(PointerEventData&) { m_pressed = interactable; }
void Button::OnPointerUp(PointerEventData&) { m_pressed = false; }
void Button::OnPointerEnter(PointerEventData&) { m_hover = true; }
void Button::OnPointerExit(PointerEventData&) { m_hover = false; }
void Button::OnPointerClick(PointerEventData&) { Press(); }
void Button::OnDisable() { m_pressed = m_hover = false; }

} // namespace engine
