/*
 * Draws a colour's symbol by rearranging a fixed set of image parts made once in Create. Show
 * looks up the figure of a colour and ShowFigure takes one directly; both end in Draw, which
 * switches the parts off and lets Part place and switch on those the figure needs. The last colour
 * and ink are remembered so that Show can skip a redraw that would change nothing.
 */
#include "connect_mode/color_symbol.hpp"

#include <algorithm>
#include <string>

namespace game {
using namespace engine;
using Shape = Image::Shape;
using Symbol = ConnectPalette::Symbol;

ColorSymbol& ColorSymbol::Create(GameObject& parent, float size) {
    auto& root = GameObject::Create("Symbol", parent);
    root.transform().SetSize({size, size});
    auto& s = root.AddComponent<ColorSymbol>();
    s.size = size;
    for (int i = 0; i < int(s.parts.size()); ++i) {
        auto& part = GameObject::Create("Part" + std::to_string(i), root);
        auto& img = part.AddComponent<Image>();
        // The symbol lies over the thing it marks, so its parts must not catch pointer presses
        // meant for that.
        img.raycastTarget = false;
        s.parts[std::size_t(i)] = img;
        part.SetActive(false);
    }
    root.SetActive(false);
    return s;
}

void ColorSymbol::Part(int i, Shape shape, Vector2 at, Vector2 extent, float degrees, Color ink) {
    Image* img = parts[std::size_t(i)].get();
    if (!img) return;
    // Parts are shared by all figures, so shape, size, place and turn are each set anew: part 0 is
    // an unturned circle for Disc but a bar turned by 45 degrees for Cross.
    img->shape = shape;
    img->ringThickness = size * 0.14f;
    // Half the shorter side gives a bar fully round ends. At size 40 a bar of 0.85 by 0.2 is 34 by
    // 8 units, with a radius of 4.
    img->cornerRadius = std::min(extent.x, extent.y) * size * 0.5f;
    img->color = ink;
    Transform& t = img->transform();
    t.SetSize({extent.x * size, extent.y * size});
    t.SetAnchoredPosition({at.x * size, at.y * size});
    t.SetLocalRotation(degrees);
    img->gameObject().SetActive(true);
}

void ColorSymbol::Hide() {
    m_colour = 0;
    gameObject().SetActive(false);
}

void ColorSymbol::Show(int colour, Color ink) {
    if (colour <= 0) return Hide();
    // Pieces are recoloured on every drag step; most keep their colour.
    if (colour == m_colour && ink == m_ink && gameObject().activeSelf()) return;
    m_colour = colour;
    m_ink = ink;
    Draw(ConnectPalette::SymbolOf(colour), ink);
}

void ColorSymbol::ShowFigure(Symbol figure, Color ink) {
    // Forgetting the colour makes the next Show draw again. After Show(3), ShowFigure and Show(3)
    // in the same ink, a remembered 3 would take the early return and leave the figure standing.
    m_colour = 0;
    m_ink = ink;
    Draw(figure, ink);
}

void ColorSymbol::Draw(Symbol figure, Color ink) {
    m_symbol = figure;
    // Figures use one to three parts, so going from Cup to Disc would otherwise leave two bars
    // behind.
    for (auto& p : parts)
        if (p) p->gameObject().SetActive(false);
    // Sizes are shares of the symbol's side; a bar is a rounded rectangle a fifth as thick as long.
    constexpr float kBar = 0.2f;
    switch (m_symbol) {
    case Symbol::Disc: Part(0, Shape::Circle, {0, 0}, {0.8f, 0.8f}, 0, ink); break;
    case Symbol::Square: Part(0, Shape::Rectangle, {0, 0}, {0.7f, 0.7f}, 0, ink); break;
    // Turned by 45 degrees, a side of 0.6 spans about 0.85, close to the width of the other
    // figures.
    case Symbol::Diamond: Part(0, Shape::Rectangle, {0, 0}, {0.6f, 0.6f}, 45, ink); break;
    case Symbol::Plus:
        Part(0, Shape::RoundedRectangle, {0, 0}, {0.9f, kBar * 1.2f}, 0, ink);
        Part(1, Shape::RoundedRectangle, {0, 0}, {kBar * 1.2f, 0.9f}, 0, ink);
        break;
    case Symbol::Cross:
        Part(0, Shape::RoundedRectangle, {0, 0}, {0.95f, kBar * 1.2f}, 45, ink);
        Part(1, Shape::RoundedRectangle, {0, 0}, {0.95f, kBar * 1.2f}, -45, ink);
        break;
    case Symbol::Cup:
        Part(0, Shape::RoundedRectangle, {-0.32f, 0.05f}, {kBar, 0.8f}, 0, ink);
        Part(1, Shape::RoundedRectangle, {0.32f, 0.05f}, {kBar, 0.8f}, 0, ink);
        // The uprights' outer edges lie at ±0.42 (0.32 plus half of 0.2), so a width of 0.84
        // closes the corners exactly. Keep the two in step when changing either.
        Part(2, Shape::RoundedRectangle, {0, -0.32f}, {0.84f, kBar}, 0, ink);
        break;
    case Symbol::Corner:
        Part(0, Shape::RoundedRectangle, {-0.3f, 0}, {kBar, 0.85f}, 0, ink);
        Part(1, Shape::RoundedRectangle, {0.02f, -0.32f}, {0.84f, kBar}, 0, ink);
        break;
    case Symbol::Tee:
        Part(0, Shape::RoundedRectangle, {0, 0.32f}, {0.9f, kBar}, 0, ink);
        Part(1, Shape::RoundedRectangle, {0, -0.06f}, {kBar, 0.8f}, 0, ink);
        break;
    case Symbol::Triangle:
        Part(0, Shape::RoundedRectangle, {0, -0.3f}, {0.9f, kBar}, 0, ink);
        Part(1, Shape::RoundedRectangle, {-0.2f, 0.05f}, {0.85f, kBar}, 60, ink);
        Part(2, Shape::RoundedRectangle, {0.2f, 0.05f}, {0.85f, kBar}, -60, ink);
        break;
    case Symbol::Chevron:
        // The inner ends reach just past the middle (−0.17 + 0.31 · cos 50° ≈ 0.03), so the two
        // bars overlap and read as one stroke.
        Part(0, Shape::RoundedRectangle, {-0.17f, 0.05f}, {0.62f, kBar}, -50, ink);
        Part(1, Shape::RoundedRectangle, {0.17f, 0.05f}, {0.62f, kBar}, 50, ink);
        break;
    case Symbol::Equals:
        Part(0, Shape::RoundedRectangle, {0, 0.17f}, {0.85f, kBar}, 0, ink);
        Part(1, Shape::RoundedRectangle, {0, -0.17f}, {0.85f, kBar}, 0, ink);
        break;
    case Symbol::Pillars:
        Part(0, Shape::RoundedRectangle, {-0.17f, 0}, {kBar, 0.85f}, 0, ink);
        Part(1, Shape::RoundedRectangle, {0.17f, 0}, {kBar, 0.85f}, 0, ink);
        break;
    }
    gameObject().SetActive(true);
}

} // namespace game
