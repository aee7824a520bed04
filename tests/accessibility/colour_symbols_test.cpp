#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/hit_areas.hpp"
#include "connect_mode/color_symbol.hpp"
#include "connect_mode/connect_palette.hpp"
#include "connect_scene_fixture.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/canvas.hpp"

namespace {
using engine::Image;

class ConnectSymbols : public scenario::ConnectScene {};

// The last levels are 10 x 10, the smallest cells: every symbol there, on a dot or a path
// piece, is at least 48 px across.
TEST_F(ConnectSymbols, EverySymbolOnTheLargestBoardIsAtLeast48Px) {
    game::ConnectPalette::SetSymbolsOn(true);
    Start(399);
    int seen = 0;
    std::vector<game::ColorSymbol*> symbols;
    for (auto& root : engine::World::Get().roots())
        for (auto* s : root->GetComponentsInChildren<game::ColorSymbol>()) symbols.push_back(s);
    for (auto* s : symbols) {
        if (!s->gameObject().activeInHierarchy()) continue;
        ++seen;
        const engine::Rect r = app::ScreenRect(s->gameObject());
        EXPECT_GE(std::min(r.width, r.height), 48.0f) << s->gameObject().Path();
    }
    EXPECT_GT(seen, 10) << "the dots show their symbols";
}

// No two symbols tell themselves apart only by a count of dots or by a ring round them: no
// symbol is drawn with a ring, and at most one is made of dots alone.
TEST_F(ConnectSymbols, NoTwoDifferOnlyByDotsOrARing) {
    Start(1);
    auto& go = engine::GameObject::Create("Probe", engine::Canvas::InDrawOrder().front()->gameObject());
    auto& symbol = game::ColorSymbol::Create(go, 100);
    int dotsOnly = 0;
    std::set<game::ConnectPalette::Symbol> kinds;
    for (int c = 1; c <= game::ConnectPalette::kColours; ++c) {
        symbol.Show(c, engine::Color::black());
        kinds.insert(symbol.symbol());
        bool allCircles = true;
        for (auto& part : symbol.parts) {
            if (!part || !part->gameObject().activeSelf()) continue;
            EXPECT_NE(part->shape, Image::Shape::Ring) << "colour " << c << " is drawn with a ring";
            allCircles = allCircles && part->shape == Image::Shape::Circle;
        }
        dotsOnly += allCircles;
    }
    EXPECT_LE(dotsOnly, 1) << "two symbols made of dots alone differ only by their count";
    EXPECT_EQ(int(kinds.size()), game::ConnectPalette::kColours) << "every colour its own symbol";
}

} // namespace
