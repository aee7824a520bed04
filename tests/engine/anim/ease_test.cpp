/*
 * Checks the easing curves in two ways: the listed eases must meet the same conditions at, near
 * and beyond both ends of the 0 to 1 range, and chosen eases must pass through known points in
 * between. Both suites are parameterised, so a failure names the ease it came from.
 */
#include <gtest/gtest.h>

#include "engine/anim/ease.hpp"

using engine::Ease;
using engine::EaseValue;

namespace {

// Listed by hand: an ease left out here is not covered by the end checks.
constexpr Ease kAll[] = {
    Ease::Linear,    Ease::InSine,     Ease::OutSine,      Ease::InOutSine, Ease::InQuad,    Ease::OutQuad,
    Ease::InOutQuad, Ease::InCubic,    Ease::OutCubic,     Ease::InOutCubic, Ease::InQuart,  Ease::OutQuart,
    Ease::InOutQuart, Ease::InExpo,    Ease::OutExpo,      Ease::InOutExpo, Ease::InCirc,    Ease::OutCirc,
    Ease::InOutCirc, Ease::InBack,     Ease::OutBack,      Ease::InOutBack, Ease::InElastic, Ease::OutElastic,
    Ease::InOutElastic, Ease::InBounce, Ease::OutBounce,   Ease::InOutBounce, Ease::Flash,   Ease::InFlash,
    Ease::OutFlash,  Ease::InOutFlash,
};

class AnimEaseEnds : public ::testing::TestWithParam<Ease> {};

TEST_P(AnimEaseEnds, StartsAtZeroEndsExactlyAtOneAndClampsOutside) {
    const Ease e = GetParam();
    EXPECT_EQ(EaseValue(e, 0), 0.0f);
    EXPECT_EQ(EaseValue(e, 1), 1.0f);
    EXPECT_EQ(EaseValue(e, -0.5f), 0.0f);
    EXPECT_EQ(EaseValue(e, 1.5f), 1.0f);
    // Close to the ends the curve is close to them too: no jump at either end (the circular
    // eases meet theirs steeply, hence the margin).
    EXPECT_NEAR(EaseValue(e, 1e-4f), 0.0f, 0.02f);
    // A circular ease-in at t = 1 - 0.0001 is still about sqrt(0.0002) = 0.014 short of 1, which
    // the 0.02 margin lets through.
    EXPECT_NEAR(EaseValue(e, 1 - 1e-4f), 1.0f, 0.02f);
}

// GoogleTest needs these names to be unique, so EaseName must give a different one for each ease.
INSTANTIATE_TEST_SUITE_P(All, AnimEaseEnds, ::testing::ValuesIn(kAll),
                         [](const auto& info) { return std::string(engine::EaseName(info.param)); });

struct Mid {
    Ease ease;
    float t;
    float expected;
};

class AnimEaseShape : public ::testing::TestWithParam<Mid> {};

TEST_P(AnimEaseShape, KnownPoint) {
    EXPECT_NEAR(EaseValue(GetParam().ease, GetParam().t), GetParam().expected, 1e-4f);
}

// The points follow from the formulas: InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125, and InBack at
// 0.3 mirrors OutBack at 0.7, as 1 - 1.0802 = -0.0802.
INSTANTIATE_TEST_SUITE_P(Curves, AnimEaseShape,
                         ::testing::Values(Mid{Ease::Linear, 0.3f, 0.3f}, Mid{Ease::InQuad, 0.5f, 0.25f},
                                           Mid{Ease::OutQuad, 0.5f, 0.75f}, Mid{Ease::InOutQuad, 0.25f, 0.125f},
                                           Mid{Ease::InOutQuad, 0.75f, 0.875f}, Mid{Ease::OutCubic, 0.5f, 0.875f},
                                           Mid{Ease::InOutCubic, 0.25f, 0.0625f}, Mid{Ease::InOutSine, 0.5f, 0.5f},
                                           Mid{Ease::OutBounce, 0.5f, 0.765625f},
                                           // Back eases overshoot: OutBack passes 1, InBack dips below 0.
                                           Mid{Ease::OutBack, 0.7f, 1.0802f}, Mid{Ease::InBack, 0.3f, -0.0802f}),
                         [](const auto& info) {
                             // The time is part of the name because InOutQuad is listed twice, at
                             // 0.25 and 0.75, and test names must differ.
                             return std::string(engine::EaseName(info.param.ease)) + "At" +
                                    std::to_string(int(info.param.t * 100));
                         });

} // namespace
