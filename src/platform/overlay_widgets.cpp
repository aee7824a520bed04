/*
 * Builds UI objects in layers: Rect creates a child object, sizes it and places it, and Panel and
 * Label put an image or a text component on such an object.
 */
#include "platform/overlay_widgets.hpp"

namespace platform::overlay {
using namespace engine;

GameObject& Rect(const std::string& name, GameObject& parent, Vector2 size, Vector2 pos) {
    auto& go = GameObject::Create(name, parent);
    go.transform().sizeDelta = size;
    go.transform().SetAnchoredPosition(pos);
    return go;
}

Image& Panel(const std::string& name, GameObject& parent, Vector2 size, Vector2 pos, Color color, Image::Shape shape,
             float radius) {
    // The radius is stored whatever the shape, and the caller gets the component rather than its
    // object, so further styling can follow directly.
    auto& img = Rect(name, parent, size, pos).AddComponent<Image>();
    img.shape = shape;
    img.cornerRadius = radius;
    img.color = color;
    return img;
}

Text& Label(const std::string& name, GameObject& parent, const std::string& text, int size, Vector2 box, Vector2 pos,
            Color color, FontStyle style, TextAnchor align) {
    auto& t = Rect(name, parent, box, pos).AddComponent<Text>();
    t.text = text;
    t.fontSize = size;
    t.color = color;
    t.fontStyle = style;
    t.alignment = align;
    return t;
}

} // namespace platform::overlay
