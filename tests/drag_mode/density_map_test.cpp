/*
 * Checks how a density grid is carved by circles and rectangles. The tests start from the same
 * fresh 9 x 9 grid, apply cuts, and compare nodes either with a rule computed on the spot or with
 * a copy taken before the cut. Two parameterised suites sweep over circle and rectangle shapes,
 * while the single tests pin exact values, the changed-or-not return value and the effect of
 * moving the origin.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "drag_mode/terrain/density_map.hpp"

namespace {

using engine::Vector2;
using game::DensityMap;

// A 9 x 9 fresh region, spacing 1, node (x, y) at (x, y).
DensityMap FreshMap() {
    DensityMap map(9, 9, 1.0f);
    map.FillSolidWithMargin();
    return map;
}

TEST(DensityMap, FreshRegionIsSolidInsideAnEmptyOuterRing) {
    DensityMap map = FreshMap();
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y) {
            // The outer ring holds 0 so that the ground closes inside the grid; the 7 x 7 nodes
            // within hold 1.
            const bool ring = x == 0 || y == 0 || x == 8 || y == 8;
            EXPECT_EQ(map.at(x, y), ring ? 0.0f : 1.0f) << x << "," << y;
        }
}

struct CircleCase {
    const char* name;
    Vector2 centre;
    float radius;
};

class CircleCut : public testing::TestWithParam<CircleCase> {};

// The rule is new = min(old, d / radius) for nodes nearer than the radius. With centre (4, 4) and
// radius 2.5, node (5, 4) has d = 1 and drops to 0.4. Taking the minimum means a cut can never put
// ground back, so ring nodes stay at 0.
TEST_P(CircleCut, LowersOnlyNodesInsideToTheirRelativeDistance) {
    const CircleCase& c = GetParam();
    const DensityMap before = FreshMap();
    DensityMap map = before;
    map.CutCircle(c.centre, c.radius);
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y) {
            const float d = Vector2::Distance(c.centre, map.NodePosition(x, y));
            const float old = before.at(x, y);
            if (d >= c.radius)
                EXPECT_EQ(map.at(x, y), old) << x << "," << y;
            else
                EXPECT_FLOAT_EQ(map.at(x, y), std::min(old, d / c.radius)) << x << "," << y;
        }
}

// The circles cover the awkward positions: with radius 0.3 only the centre node is reached, with
// radius 30 all nodes are, and the one at x = -5 ends at x = -3, short of the first column. The
// lambda supplies the test names, which gtest requires to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, CircleCut,
    testing::Values(CircleCase{"OnANodeRadiusOneSpacing", {4, 4}, 1.0f}, CircleCase{"OnANodeWide", {4, 4}, 2.5f},
                    CircleCase{"OnANodeNarrow", {4, 4}, 0.3f}, CircleCase{"BetweenNodes", {3.5f, 4.25f}, 1.7f},
                    CircleCase{"OverTheEdge", {0.5f, 8.2f}, 2.0f}, CircleCase{"WiderThanTheGrid", {4, 4}, 30.0f},
                    CircleCase{"OutsideTheGrid", {-5, 4}, 2.0f}),
    [](const testing::TestParamInfo<CircleCase>& i) { return std::string(i.param.name); });

TEST(DensityMap, CutCentredOnANodeEmptiesItAndSparesNodesAtTheRadius) {
    DensityMap map = FreshMap();
    EXPECT_TRUE(map.CutCircle({4, 4}, 2.0f));
    EXPECT_EQ(map.at(4, 4), 0.0f);
    // This node is exactly 2 away, and the radius itself counts as outside, so it keeps its full
    // density.
    EXPECT_EQ(map.at(6, 4), 1.0f);
    EXPECT_EQ(map.at(4, 2), 1.0f);
    EXPECT_FLOAT_EQ(map.at(5, 4), 0.5f);
}

TEST(DensityMap, SecondIdenticalCutChangesNothing) {
    DensityMap map = FreshMap();
    EXPECT_TRUE(map.CutCircle({3.3f, 4.1f}, 2.2f));
    const DensityMap once = map;
    // Repeating a cut yields the same minimum at each node, so nothing is lowered and the call
    // reports false.
    EXPECT_FALSE(map.CutCircle({3.3f, 4.1f}, 2.2f));
    EXPECT_EQ(map, once);
}

TEST(DensityMap, DegenerateCutsChangeNothing) {
    DensityMap map = FreshMap();
    const DensityMap before = map;
    EXPECT_FALSE(map.CutCircle({4, 4}, 0.0f));
    EXPECT_FALSE(map.CutCircle({4, 4}, -1.0f));
    // Comparisons with NaN are false, so a test like d >= radius alone would not skip these nodes.
    EXPECT_FALSE(map.CutCircle({NAN, 4}, 1.0f));
    EXPECT_FALSE(map.CutRectangle({NAN, 0}, {1, 0}, {1, 1}, {0, 1}));
    EXPECT_EQ(map, before);
}

TEST(DensityMap, CutsFollowTheOrigin) {
    DensityMap map = FreshMap();
    map.SetOrigin({10, -3});
    // Node (4, 4) now lies at (10 + 4, -3 + 4) = (14, 1), the very centre of this cut.
    map.CutCircle({14, 1}, 1.5f);
    EXPECT_EQ(map.at(4, 4), 0.0f);
    EXPECT_EQ(map.NodePosition(4, 4), (Vector2{14, 1}));
}

struct RectangleCase {
    const char* name;
    Vector2 a, b, c, d; // left-top, right-top, right-bottom, left-bottom
};

class RectangleCut : public testing::TestWithParam<RectangleCase> {};

// The expected result uses RectangleContains itself, so this shows that cutting and containment
// agree; containment is checked against fixed points in the last test.
TEST_P(RectangleCut, EmptiesExactlyTheNodesInsideTheRectangle) {
    const RectangleCase& r = GetParam();
    const DensityMap before = FreshMap();
    DensityMap map = before;
    map.CutRectangle(r.a, r.b, r.c, r.d);
    int cleared = 0;
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y) {
            const bool inside = DensityMap::RectangleContains(r.a, r.b, r.c, r.d, map.NodePosition(x, y));
            EXPECT_EQ(map.at(x, y), inside ? 0.0f : before.at(x, y)) << x << "," << y;
            cleared += inside && before.at(x, y) > 0;
        }
    // Without this a rectangle that touched no ground would pass unnoticed. AxisAligned, edges
    // included, clears 4 x 4 = 16 nodes.
    EXPECT_GT(cleared, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RectangleCut,
    testing::Values(RectangleCase{"AxisAligned", {2, 6}, {5, 6}, {5, 3}, {2, 3}},
                    RectangleCase{"Rotated45", {4, 7}, {7, 4}, {4, 1}, {1, 4}},
                    RectangleCase{"ReversedWinding", {2, 3}, {5, 3}, {5, 6}, {2, 6}},
                    RectangleCase{"LargerThanTheOldFixedArea", {0.5f, 7.5f}, {7.5f, 7.5f}, {7.5f, 0.5f}, {0.5f, 0.5f}}),
    [](const testing::TestParamInfo<RectangleCase>& i) { return std::string(i.param.name); });

TEST(DensityMap, RectangleContainsInsideAndEdgesButNotOutside) {
    const Vector2 a{0, 2}, b{4, 2}, c{4, 0}, d{0, 0};
    EXPECT_TRUE(DensityMap::RectangleContains(a, b, c, d, {2, 1}));
    EXPECT_TRUE(DensityMap::RectangleContains(a, b, c, d, {4, 1}));
    EXPECT_TRUE(DensityMap::RectangleContains(a, b, c, d, {0, 0}));
    EXPECT_FALSE(DensityMap::RectangleContains(a, b, c, d, {4.01f, 1}));
    EXPECT_FALSE(DensityMap::RectangleContains(a, b, c, d, {2, -0.01f}));
    // Rotated: the corner of the bounding box is outside the diamond.
    EXPECT_FALSE(DensityMap::RectangleContains({0, 1}, {1, 2}, {2, 1}, {1, 0}, {0.1f, 0.1f}));
}

} // namespace
