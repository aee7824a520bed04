#pragma once
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "connect_mode/direction.hpp"
#include "connect_mode/node_type.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/image.hpp"

namespace game {

class ColorSymbol;

/// One cell face (a free cell or a dot with its face) or one path piece of a connect board. Its
/// object sits at the cell's centre in the board's frame (layout units of the board).
class G3Line : public engine::Component {
public:
    engine::Ref<engine::Image> img_block;
    /// Shown on a dot once it is connected.
    engine::Ref<engine::Image> img_star;
    /// 0 free cell, 1 dot, 2 horizontal piece, 3 vertical piece.
    std::array<std::shared_ptr<engine::Sprite>, 4> sprites;
    /// Indexed by colour number (0 … the level's colours).
    std::vector<engine::Color> colors;
    std::vector<engine::Ref<engine::GameObject>> Eyes, Eyebrow, Mouths;
    /// A round joint at the cell's centre, so that a path turns without a notch.
    engine::Ref<engine::Image> img_joint;
    /// The colour's symbol, shown when the symbol switch is on, and the object shown with it
    /// (the symbol itself, or a badge that holds it).
    engine::Ref<ColorSymbol> symbol;
    engine::Ref<engine::GameObject> symbolHolder;
    /// Ink of the symbol: dark (on a light badge), or dark or white as contrasts with the colour.
    bool symbolDarkInk = false;
    /// Builds the face parts, the star and the symbol badge of a dot the first time it is needed:
    /// free cells and path pieces never carry them.
    std::function<void(G3Line&)> BuildFace;
    /// Alpha of the symbol's ink (faint on a path, plain on a dot).
    float symbolAlpha = 1.0f;
    /// The symbol switch as the view read it when the board was built.
    bool symbolsOn = true;

    int index = 0;
    int color = 0;
    Node_type type = Node_type::NONE;
    Direction direction = Direction::NONE;
    float width = 113;
    float height = 113;

    int Index() const { return index; }
    int Color() const { return color; }
    Node_type Type() const { return type; }
    Direction GetDirection() const { return direction; }
    float Width() const { return width; }
    float Height() const { return height; }

    /// Gives the object its cell size.
    void SetSize(float w, float h);
    /// Places the face at cell idx, colours it, shows the type's picture, hides the star and, for
    /// a dot, picks a random face.
    void Init(int idx, int colour, Node_type t);
    void SetColor(int colour);
    void SetType(Node_type t);
    void SetDirection(Direction d);
    /// Lays a path piece out as a connector reaching back half a cell towards its predecessor.
    void ReloadBlock();
    void SetRandomFace();
    void ShowStar(bool show);
    bool StarShown() const;
    /// Applies the symbol switch.
    void RefreshSymbol();

    /// Local position of a cell's centre in the board's frame (see the view's placement rule).
    static engine::Vector2 CellCentre(int idx, int cols, float cellWidth, float cellHeight);
    /// Stretch of a piece along its direction of travel: 15 % of the cell.
    static constexpr float kStretch = 1.15f;
};

} // namespace game
