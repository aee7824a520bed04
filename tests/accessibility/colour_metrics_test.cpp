#include <gtest/gtest.h>

#include "colour_metrics.hpp"

namespace {
using accessibility::ColourMetrics;
using accessibility::LabColour;
using accessibility::Rgb;
using Vision = ColourMetrics::Vision;

// Sharma, Wu and Dalal's published test pairs: the hue wrap-around, the blue region's rotation
// term and large differences are where a CIEDE2000 formula usually goes wrong.
struct SharmaPair {
    LabColour a, b;
    double deltaE;
};
class Ciede2000 : public ::testing::TestWithParam<SharmaPair> {};

TEST_P(Ciede2000, MatchesThePublishedDifference) {
    const SharmaPair& p = GetParam();
    EXPECT_NEAR(ColourMetrics::DeltaE2000(p.a, p.b), p.deltaE, 1e-4);
    EXPECT_NEAR(ColourMetrics::DeltaE2000(p.b, p.a), p.deltaE, 1e-4) << "the difference is symmetric";
}

INSTANTIATE_TEST_SUITE_P(SharmaTable, Ciede2000,
                         ::testing::Values(SharmaPair{{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},
                                           SharmaPair{{50, 0, 0}, {50, -1, 2}, 2.3669},
                                           SharmaPair{{50, 2.49, -0.001}, {50, -2.49, 0.0009}, 7.1792},
                                           SharmaPair{{50, 2.5, 0}, {73, 25, -18}, 27.1492},
                                           SharmaPair{{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
                                           SharmaPair{{22.7233, 20.0904, -46.694}, {23.0331, 14.973, -42.5619}, 2.0373},
                                           SharmaPair{{2.0776, 0.0795, -1.135}, {0.9033, -0.0636, -0.5514}, 0.9082}));

TEST(Contrast, FollowsTheWcagFormula) {
    EXPECT_NEAR(ColourMetrics::ContrastRatio({0, 0, 0}, {1, 1, 1}), 21, 1e-9);
    EXPECT_NEAR(ColourMetrics::ContrastRatio({1, 1, 1}, {1, 1, 1}), 1, 1e-9);
    // #777777 on white is the well-known near miss of 4.5:1; #767676 the lightest grey that passes.
    EXPECT_LT(ColourMetrics::ContrastRatio({0x77 / 255.0, 0x77 / 255.0, 0x77 / 255.0}, {1, 1, 1}), 4.5);
    EXPECT_GE(ColourMetrics::ContrastRatio({0x76 / 255.0, 0x76 / 255.0, 0x76 / 255.0}, {1, 1, 1}), 4.5);
    EXPECT_NEAR(ColourMetrics::RelativeLuminance({1, 0, 0}), 0.2126, 1e-9);
}

TEST(DichromacySimulation, KeepsGreysAndMergesTheConfusedColours) {
    for (Vision v : {Vision::Protanopia, Vision::Deuteranopia, Vision::Tritanopia})
        for (double g : {0.0, 0.5, 1.0}) {
            const Rgb s = ColourMetrics::Simulate({g, g, g}, v);
            for (double c : s) EXPECT_NEAR(c, g, 0.01) << ColourMetrics::Name(v) << " changes a grey";
        }
    // Red and green are far apart to most eyes and close to a deuteranope's; blue and green,
    // the tritanope's pair, stay apart for a deuteranope.
    const Rgb red{0.8, 0.2, 0.1}, green{0.3, 0.6, 0.1}, blue{0.1, 0.5, 0.9}, teal{0.1, 0.6, 0.5};
    EXPECT_GT(ColourMetrics::DeltaE2000(red, green), 30);
    EXPECT_LT(ColourMetrics::DeltaE2000(ColourMetrics::Simulate(red, Vision::Deuteranopia),
                                        ColourMetrics::Simulate(green, Vision::Deuteranopia)),
              12);
    EXPECT_LT(ColourMetrics::DeltaE2000(ColourMetrics::Simulate(blue, Vision::Tritanopia),
                                        ColourMetrics::Simulate(teal, Vision::Tritanopia)),
              ColourMetrics::DeltaE2000(blue, teal) / 2);
}

TEST(HexColour, ReadsSixOrEightDigitsAndRefusesTheRest) {
    Rgb c;
    ASSERT_TRUE(ColourMetrics::FromHex("#FF8000", c));
    EXPECT_DOUBLE_EQ(c[0], 1);
    EXPECT_NEAR(c[1], 128 / 255.0, 1e-12);
    EXPECT_TRUE(ColourMetrics::FromHex("#FF8000CC", c));
    for (const char* bad : {"FF8000", "#FF80", "#GG8000", "#FF8000C", ""}) EXPECT_FALSE(ColourMetrics::FromHex(bad, c)) << bad;
}

} // namespace
