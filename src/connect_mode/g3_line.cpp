/*
 * Turns a cell's colour, type and direction into the look of its UI images. Init runs the setters
 * in a fixed order, and each one refreshes the parts that depend on its value: type and direction
 * changes go through ReloadBlock, colour and type changes through RefreshSymbol. Pictures are
 * sized from the stored width and height, so SetSize has to come before these calls.
 */
#include "connect_mode/g3_line.hpp"

#include "connect_mode/color_symbol.hpp"
#include "connect_mode/connect_palette.hpp"
#include "connect_mode/g3_board_generator.hpp"
#include "engine/core/random.hpp"

namespace game {
using namespace engine;

namespace {
// A dot's disc leaves a little of its tile showing around it.
constexpr float kDotShare = 0.84f;

// Hides all parts before drawing one, so a repeated call never leaves two showing. If the drawn
// entry is null, none shows.
void ShowOne(const std::vector<Ref<GameObject>>& parts) {
    for (auto& p : parts)
        if (p) p->SetActive(false);
    if (parts.empty()) return;
    if (auto& p = parts[std::size_t(Random::Range(0, int(parts.size())))]) p->SetActive(true);
}
} // namespace

// Row 0 is at the top, so y falls as the row grows. Index 7 with 5 columns and 113-unit cells is
// row 1, column 2, centred at (0.5, 111.5).
Vector2 G3Line::CellCentre(int idx, int cols, float cellWidth, float cellHeight) {
    const int row = cols > 0 ? idx / cols : 0;
    const int col = cols > 0 ? idx % cols : 0;
    return {-282.0f + (float(col) + 0.5f) * cellWidth, 281.0f - (float(row) + 0.5f) * cellHeight};
}

void G3Line::SetSize(float w, float h) {
    width = w;
    height = h;
    transform().SetSize({w, h});
}

void G3Line::Init(int idx, int colour, Node_type t) {
    index = idx;
    color = colour;
    type = t;
    // Cleared before SetType, whose ReloadBlock would otherwise lay a segment out by its former
    // direction.
    direction = Direction::NONE;
    if (auto* model = G3BoardGenerator::GetInstance())
        transform().SetAnchoredPosition(CellCentre(idx, model->Col(), model->Cell_width(), model->Cell_height()));
    SetColor(colour);
    SetType(t);
    ShowStar(false);
    if (t == Node_type::TARGET) SetRandomFace();
}

void G3Line::SetColor(int colour) {
    color = colour;
    const engine::Color c = colour >= 0 && std::size_t(colour) < colors.size() ? colors[std::size_t(colour)]
                                                                                : ConnectPalette::Dot(colour);
    if (img_block) img_block->color = c;
    if (img_joint) img_joint->color = c;
    RefreshSymbol();
}

void G3Line::SetType(Node_type t) {
    const auto k = std::size_t(t);
    // Without a sprite for t the former type stays and the layout below follows it; Init has
    // already stored t by then.
    if (k < sprites.size() && sprites[k]) {
        type = t;
        if (img_block) img_block->sprite = sprites[k];
    }
    if (img_block && type != Node_type::SEGMENT) {
        const float share = type == Node_type::TARGET ? kDotShare : 1.0f;
        img_block->transform().SetSize({width * share, height * share});
        img_block->transform().SetAnchoredPosition({0, 0});
    }
    if (img_joint) img_joint->gameObject().SetActive(type == Node_type::SEGMENT);
    ReloadBlock();
    RefreshSymbol();
}

void G3Line::SetDirection(Direction d) {
    direction = d;
    ReloadBlock();
}

// A directed piece is 1.15 cells long and shifted half a cell against its direction. For UP at
// height 113 it is 129.95 long and moved down 56.5, so about a centred pivot it spans -121.475 to
// 8.475.
void G3Line::ReloadBlock() {
    if (type != Node_type::SEGMENT || !img_block) return;
    Transform& t = img_block->transform();
    const float w = width, h = height;
    switch (direction) {
    case Direction::UP:
        img_block->sprite = sprites[3];
        t.SetSize({w, h * kStretch});
        t.SetAnchoredPosition({0, -h / 2});
        break;
    case Direction::DOWN:
        img_block->sprite = sprites[3];
        t.SetSize({w, h * kStretch});
        t.SetAnchoredPosition({0, h / 2});
        break;
    case Direction::RIGHT:
        img_block->sprite = sprites[2];
        t.SetSize({w * kStretch, h});
        t.SetAnchoredPosition({-w / 2, 0});
        break;
    case Direction::LEFT:
        img_block->sprite = sprites[2];
        t.SetSize({w * kStretch, h});
        t.SetAnchoredPosition({w / 2, 0});
        break;
    case Direction::NONE:
        t.SetSize({w, h});
        t.SetAnchoredPosition({0, 0});
        break;
    }
}

void G3Line::SetRandomFace() {
    // BuildFace runs only while all three lists are empty. It may create the star and symbol after
    // Init has already set their state, so both are brought up to date here.
    if (Eyes.empty() && Eyebrow.empty() && Mouths.empty() && BuildFace) {
        BuildFace(*this);
        ShowStar(false);
        RefreshSymbol();
    }
    ShowOne(Eyes);
    ShowOne(Eyebrow);
    ShowOne(Mouths);
}

void G3Line::ShowStar(bool show) {
    if (img_star) img_star->gameObject().SetActive(show);
}

bool G3Line::StarShown() const { return img_star && img_star->gameObject().activeSelf(); }

void G3Line::RefreshSymbol() {
    ColorSymbol* s = symbol.get();
    if (!s) return;
    GameObject* holder = symbolHolder ? symbolHolder.get() : nullptr;
    // Colour numbers with a symbol start at 1.
    if (!symbolsOn || color <= 0 || type == Node_type::NONE) {
        if (s->gameObject().activeSelf()) s->Hide();
        if (holder && holder->activeSelf()) holder->SetActive(false);
        return;
    }
    engine::Color ink = symbolDarkInk ? engine::Color::Bytes(33, 37, 41) : ConnectPalette::SymbolInk(color);
    ink.a = symbolAlpha;
    s->Show(color, ink);
    if (holder && !holder->activeSelf()) holder->SetActive(true);
}

} // namespace game
