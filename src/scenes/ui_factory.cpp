/*
 * Builds the basic UI pieces in code. Most builders start from a centred rectangle, add one
 * component, set its look and return that component, so callers can adjust it afterwards, as the
 * splash does when it turns panels into circles. The button is put together from these same
 * pieces, while the backdrop stretches over its parent instead of taking a size.
 */
#include "scenes/ui_factory.hpp"

#include <algorithm>

#include "engine/render/sprite.hpp"

namespace game {
using namespace engine;

GameObject& MakeRect(const std::string& name, GameObject& parent, Vector2 size, Vector2 pos) {
    auto& go = GameObject::Create(name, parent);
    go.transform().sizeDelta = size;
    go.transform().SetAnchoredPosition(pos);
    return go;
}

// Leaves raycastTarget at the image's default, so a purely decorative panel needs it switched off
// by the caller.
Image& MakePanel(const std::string& name, GameObject& parent, Vector2 size, Vector2 pos, Color color, float radius) {
    auto& img = MakeRect(name, parent, size, pos).AddComponent<Image>();
    img.shape = Image::Shape::RoundedRectangle;
    img.cornerRadius = radius;
    img.color = color;
    return img;
}

Text& MakeText(const std::string& name, GameObject& parent, const std::string& text, int fontSize, Vector2 size,
               Vector2 pos, Color color) {
    auto& t = MakeRect(name, parent, size, pos).AddComponent<Text>();
    t.text = text;
    t.fontSize = fontSize;
    t.color = color;
    return t;
}

Button& MakeButton(const std::string& name, GameObject& parent, const std::string& caption, Vector2 size, Vector2 pos,
                   Color color, int fontSize) {
    // The object itself takes the touches; its children draw a soft shadow and the coloured face,
    // so hiding the button hides all of it.
    auto& go = MakeRect(name, parent, {std::max(size.x, kSmallestTarget), std::max(size.y, kSmallestTarget)}, pos);
    go.AddComponent<Image>().color = Color::clear();
    // Made before the face, which covers it except for the 10 units showing below.
    auto& shadow = MakePanel("Shadow", go, size, {0, -10}, Color(0, 0, 0, 0.18f), size.y / 2.6f);
    shadow.raycastTarget = false;
    auto& face = MakePanel("Face", go, size, {0, 0}, color, size.y / 2.6f);
    face.raycastTarget = false;
    auto& b = go.AddComponent<Button>();
    // The object's own image is fully clear, so the button is pointed at the visible face instead.
    b.targetGraphic = face;
    // An empty caption creates no "Text" child, so code that looks for one must allow for that.
    // Otherwise the text keeps 20 units free at each side and 8 above and below.
    if (!caption.empty()) {
        MakeText("Text", go, caption, fontSize, size - Vector2{40, 16}, {0, 0}, Color::white());
    }
    return b;
}

Image& MakeEmoji(const std::string& name, GameObject& parent, const std::string& emoji, Vector2 size, Vector2 pos) {
    auto& img = MakeRect(name, parent, size, pos).AddComponent<Image>();
    img.sprite = emoji.empty() ? nullptr : Sprite::Emoji(emoji);
    // An image without a sprite still draws its plain colour, as the panels do, so a missing emoji
    // has to be clear or it would show as a white block.
    img.color = img.sprite ? Color::white() : Color::clear();
    img.raycastTarget = false;
    return img;
}

Image& MakeBackdrop(const std::string& name, GameObject& parent) {
    auto& go = GameObject::Create(name, parent);
    go.transform().Stretch();
    auto& img = go.AddComponent<Image>();
    img.color = Look::Shade;
    return img;
}

} // namespace game
