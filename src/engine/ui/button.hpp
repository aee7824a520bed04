#pragma once
#include "engine/core/event.hpp"
#include "engine/core/math.hpp"
#include "engine/ui/graphic.hpp"

namespace engine {

/// A clickable control: tints its target graphic by state and raises onClick on a click.
class Button : public Component {
public:
    Button();
    Event<> onClick;
    bool interactable = true;
    /// The graphic tinted by state; the object's own Graphic when null.
    Ref<Graphic> targetGraphic;
    Color normalColor = Color::white();
    Color highlightedColor = Color::Bytes(245, 245, 245);
    Color pressedColor = Color::Bytes(200, 200, 200);
    Color disabledColor = Color::Bytes(200, 200, 200, 128);
    /// While pressed, a target graphic on its own child object (a face) shrinks to this scale, so
    /// the button answers the finger at once; 1 turns it off.
    float pressedScale = 0.94f;

    /// Raises onClick as a player's click would (only when interactable and active).
    void Press();
    bool isPressed() const { return m_pressed; }
    /// The tint the target graphic is multiplied with now.
    Color CurrentTint() const;

    void OnPointerDown(PointerEventData&) override;
    void OnPointerUp(PointerEventData&) override;
    void OnPointerEnter(PointerEventData&) override;
    void OnPointerExit(PointerEventData&) override;
    void OnPointerClick(PointerEventData&) override;
    void OnDisable() override;

private:
    void ShowPressed(bool pressed);
    bool m_pressed = false;
    bool m_hover = false;
    Vector3 m_faceScale{1, 1, 1};
    bool m_faceShrunk = false;
};

/// Draws its object's graphic again, offset, in the effect colour behind it.
class Outline : public Component {
public:
    Color effectColor = Color(0, 0, 0, 0.5f);
    Vector2 effectDistance{3, -3}; ///< layout units
};

} // namespace engine
