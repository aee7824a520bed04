/*
 * Checks where layout groups put their children and how rich text is split into coloured runs. The
 * layout tests build a small tree under a canvas, let the group place its children and compare
 * their local positions, measured from the parent's centre with y upwards. A group does its work
 * either through a direct Rebuild or in the course of a frame, and both ways are used here. The
 * rich text test calls the parser alone and needs no game.
 */
#include <gtest/gtest.h>

#include "engine/ui/canvas.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/text.hpp"
#include "support/test_game.hpp"

using namespace engine;

namespace {

// Drops z, so that positions can be compared with a plain Vector2.
Vector2 CentreInParent(GameObject& g) {
    Vector3 p = g.transform().localPosition();
    return {p.x, p.y};
}

TEST(Layout, GridPlacesActiveChildrenRowByRowAndSkipsInactiveOnes) {
    testing_support::TestGame game;
    auto& canvas = Canvas::Create("Canvas");
    auto& grid = GameObject::Create("Grid", canvas);
    grid.transform().sizeDelta = {300, 300};
    auto& layout = grid.AddComponent<GridLayoutGroup>();
    layout.cellSize = {100, 100};
    layout.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    // Three columns of 100 fill the width of 300, so column centres are at -100, 0 and 100, and
    // the top row is at 100. With c1 inactive the cells go to c0, c2, c3 and c4: c3 ends the first
    // row and c4 starts the second at (-100, 0).
    layout.constraintCount = 3;
    std::vector<GameObject*> kids;
    for (int i = 0; i < 5; ++i) kids.push_back(&GameObject::Create("c" + std::to_string(i), grid));
    kids[1]->SetActive(false);
    layout.Rebuild();
    EXPECT_EQ(CentreInParent(*kids[0]), Vector2(-100, 100));
    EXPECT_EQ(CentreInParent(*kids[2]), Vector2(0, 100));
    EXPECT_EQ(CentreInParent(*kids[4]), Vector2(-100, 0)) << "second row, after the skipped child";
}

TEST(Layout, SwitchedOffLayoutLeavesChildrenWhereTheyAre) {
    testing_support::TestGame game;
    auto& canvas = Canvas::Create("Canvas");
    auto& row = GameObject::Create("Row", canvas);
    row.transform().sizeDelta = {600, 100};
    auto& layout = row.AddComponent<HorizontalLayoutGroup>();
    // The expected centres of -60 and 60 are 120 apart: a child width of 100 plus the spacing of
    // 20, with the pair centred in the row.
    layout.spacing = {20, 0};
    layout.childAlignment = TextAnchor::MiddleCenter;
    auto& a = GameObject::Create("a", row);
    auto& b = GameObject::Create("b", row);
    game.Frames(1);
    EXPECT_EQ(CentreInParent(a), Vector2(-60, 0));
    EXPECT_EQ(CentreInParent(b), Vector2(60, 0));
    // The group must be off before the child is moved; an enabled one would put it back at 60
    // during the next frame.
    layout.SetEnabled(false);
    b.transform().SetLocalPosition({200, 10});
    game.Frames(1);
    EXPECT_EQ(CentreInParent(b), Vector2(200, 10));
}

TEST(RichText, ColourTagsSplitRunsAndBadTagsStayAsText) {
    auto runs = Text::ParseRich("Get <color=#FF0000>100</color> coins <color=nope>x</color>", Color::white());
    // The refused tag does not start a run of its own: both its opening and closing tags stay in
    // the text and join the white run after "100", which makes three runs and not more.
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].text, "Get ");
    EXPECT_EQ(runs[1].text, "100");
    EXPECT_EQ(runs[1].color, Color::Bytes(255, 0, 0));
    EXPECT_EQ(runs[2].text, " coins <color=nope>x</color>");
    EXPECT_EQ(Text::ParseRich("<color=yellow>a", Color::white())[0].color, Color::yellow()) << "unclosed tag colours the rest";
}

} // namespace
