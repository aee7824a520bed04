#pragma once
#include <array>

#include "connect_mode/connect_palette.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/image.hpp"

namespace game {

/// The symbol of a colour, drawn from up to four plain shapes so that changing it never creates
/// or frees anything (path pieces change colour on every drag step).
class ColorSymbol : public engine::Component {
public:
    /// A symbol object under `parent`, `size` layout units across, hidden until Show.
    static ColorSymbol& Create(engine::GameObject& parent, float size);

    /// Shows colour's symbol in `ink` (colour 0 hides it).
    void Show(int colour, engine::Color ink);
    /// Shows one figure in `ink`, whatever colour it stands for (a board's state marks).
    void ShowFigure(ConnectPalette::Symbol figure, engine::Color ink);
    void Hide();
    int colour() const { return m_colour; }
    ConnectPalette::Symbol symbol() const { return m_symbol; }

    std::array<engine::Ref<engine::Image>, 4> parts;
    float size = 40;

private:
    void Draw(ConnectPalette::Symbol figure, engine::Color ink);
    void Part(int i, engine::Image::Shape shape, engine::Vector2 at, engine::Vector2 extent, float degrees,
              engine::Color ink);
    int m_colour = 0;
    engine::Color m_ink;
    ConnectPalette::Symbol m_symbol = ConnectPalette::Symbol::Disc;
};

} // namespace game
