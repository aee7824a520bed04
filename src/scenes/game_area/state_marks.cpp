/*
 * Makes the small figures that show an emoji button's state by shape: a held and a linked badge
 * stored on the button itself, and a cross that is returned for the caller to store. They all
 * start inactive and ignore touches, so the button under them still gets the press.
 */
#include "scenes/game_area/state_marks.hpp"

#include "connect_mode/color_symbol.hpp"
#include "engine/ui/image.hpp"
#include "scenes/ui_factory.hpp"

namespace game::game_area {
using namespace engine;

namespace {

// Dark on the white disc, so the figure reads the same whatever colour the button takes.
constexpr Color kInk = Color::Bytes(33, 37, 41);

GameObject& MakeBadge(const std::string& name, GameObject& button, ConnectPalette::Symbol figure, float badge,
                      Vector2 at) {
    auto& go = MakeRect(name, button, {badge, badge}, at);
    auto& disc = go.AddComponent<Image>();
    disc.shape = Image::Shape::Circle;
    disc.color = Color::white();
    disc.raycastTarget = false;
    ColorSymbol::Create(go, badge * 0.75f).ShowFigure(figure, kInk);
    go.SetActive(false);
    return go;
}

} // namespace

// Both badges share one spot and size, so they are meant to be shown one at a time.
void AddStateMarks(EmojiButtonBase& button, float badge, Vector2 at) {
    // A dot for the emoji in hand, two bars for one linked: shapes unlike each other and unlike
    // the wrong link's cross.
    button.HeldMark = MakeBadge("HeldMark", button.gameObject(), ConnectPalette::Symbol::Disc, badge, at);
    button.LinkedMark = MakeBadge("LinkedMark", button.gameObject(), ConnectPalette::Symbol::Equals, badge, at);
}

GameObject& MakeWrongMark(const std::string& name, GameObject& button, float size, Vector2 at) {
    auto& mark = MakeEmoji(name, button, "❌", {size, size}, at);
    mark.raycastTarget = false;
    mark.gameObject().SetActive(false);
    return mark.gameObject();
}

} // namespace game::game_area
