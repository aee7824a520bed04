/*
 * Checks single tweens from start to finish: the values they write, when they begin and end, and
 * which callbacks run. A tween made through Tweens is played by the frames that follow, whether or
 * not its handle is kept; the handle serves to ask whether it is active and to kill or complete
 * it. Tweens on a transform can also be reached through their object, by Kill or by destroying it.
 * A frame lasts 1/60 s unless a length is passed, so 0.5 s is 30 frames.
 */
#include <functional>

#include "anim_fixture.hpp"
#include "engine/ui/image.hpp"

using namespace engine;

namespace anim_test {
namespace {

class AnimTween : public AnimFixture {};

// Each helper drives its own property of the transform and nothing else.
struct PropertyCase {
    const char* name;
    // Must build a tween of 0.5 s, since the test counts on 30 frames.
    std::function<Tween(Transform&)> make;
    // Packs the property into a Vector3 so that one test can compare them all. A rotation goes in
    // x with zeros after it, and target has to be filled the same way.
    std::function<Vector3(Transform&)> read;
    Vector3 target;
};

class AnimTweenProperty : public AnimFixture, public ::testing::WithParamInterface<PropertyCase> {};

TEST_P(AnimTweenProperty, ReachesTargetExactlyAtDurationAndCompletesOnce) {
    const PropertyCase& c = GetParam();
    GameObject& parent = Make("parent");
    // The moved and scaled parent makes world and local values differ: world (300, -20) is local
    // (100, -35) here, so a helper that mixed the two would miss its target.
    parent.transform().SetLocalPosition({100, 50, 0});
    parent.transform().SetLocalScale({2, 2, 1});
    GameObject& go = Make("mover", &parent);
    const Vector3 before = c.read(go.transform());
    int completed = 0;
    Tween t = c.make(go.transform()).SetEase(Ease::InOutQuad).OnComplete([&] { ++completed; });

    // At 29/30 of the time InOutQuad gives 1 - 2 * (1/30)^2, about 0.998: close to the target, but
    // not equal to it.
    Frames(29); // the duration is 30 frames
    EXPECT_NE(c.read(go.transform()), c.target);
    EXPECT_NE(c.read(go.transform()), before);
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(t.IsActive());

    Frames(1);
    EXPECT_EQ(c.read(go.transform()), c.target);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(t.IsActive());

    Frames(30);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(c.read(go.transform()), c.target);
}

INSTANTIATE_TEST_SUITE_P(
    Helpers, AnimTweenProperty,
    ::testing::Values(
        PropertyCase{"WorldPosition", [](Transform& t) { return Tweens::MoveTo(t, {300, -20, 0}, 0.5f); },
                     [](Transform& t) { return t.position(); }, {300, -20, 0}},
        PropertyCase{"LocalPosition", [](Transform& t) { return Tweens::LocalMoveTo(t, {7, 9, 1}, 0.5f); },
                     [](Transform& t) { return t.localPosition(); }, {7, 9, 1}},
        PropertyCase{"AnchoredPosition", [](Transform& t) { return Tweens::AnchorMoveTo(t, {-40, 12}, 0.5f); },
                     [](Transform& t) { return Vector3(t.anchoredPosition()); }, {-40, 12, 0}},
        PropertyCase{"Scale", [](Transform& t) { return Tweens::ScaleTo(t, 1.1f, 0.5f); },
                     [](Transform& t) { return t.localScale(); }, {1.1f, 1.1f, 1.1f}},
        PropertyCase{"Rotation", [](Transform& t) { return Tweens::RotateTo(t, 270, 0.5f); },
                     [](Transform& t) { return Vector3{t.localRotation(), 0, 0}; }, {270, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimTween, WorldMoveUnderAScaledParentLandsOnTheWorldPoint) {
    GameObject& parent = Make("parent");
    parent.transform().SetLocalPosition({10, 10, 0});
    parent.transform().SetLocalScale({3, 3, 1});
    GameObject& go = Make("coin", &parent);
    Tweens::MoveTo(go.transform(), {40, 70, 0}, 0.5f).SetEase(Ease::Linear);
    Seconds(0.25f);
    // The object starts at its parent's position, (10, 10); halfway from there to (40, 70) is (25,
    // 40).
    EXPECT_NEAR(go.transform().position().x, 25, 1e-3);
    EXPECT_NEAR(go.transform().position().y, 40, 1e-3);
    Seconds(0.25f);
    // In the parent's space the end point is (40 - 10) / 3 = 10 and (70 - 10) / 3 = 20.
    EXPECT_NEAR(go.transform().localPosition().x, 10, 1e-4);
    EXPECT_NEAR(go.transform().localPosition().y, 20, 1e-4);
}

TEST_F(AnimTween, DelayWaitsAndReadsTheStartValueWhenItBegins) {
    float value = 0;
    Tween t = Tweens::To([&] { return value; }, [&](float v) { value = v; }, 10.0f, 1.0f)
                  .SetEase(Ease::Linear)
                  .SetDelay(0.5f);
    Frames(4, 0.1f);
    EXPECT_EQ(value, 0);
    value = 4; // changed during the delay: the tween starts from here
    // This reaches 1.0 s, which is 0.5 s after the delay: halfway from 4 to 10 is 7. Starting from
    // the value at creation would give 5.
    Frames(6, 0.1f);
    EXPECT_NEAR(value, 7, 1e-4);
    Frames(5, 0.1f);
    EXPECT_EQ(value, 10);
    EXPECT_FALSE(t.IsActive());
}

struct LoopCase {
    const char* name;
    int loops;
    LoopType type;
    std::vector<float> expected; // value after each 0.5 s, linear 0 -> 10 over 1 s
    int steps;                   // OnStepComplete calls
};

class AnimTweenLoops : public AnimFixture, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(AnimTweenLoops, PassesFollowTheLoopType) {
    const LoopCase& c = GetParam();
    float value = 0;
    int steps = 0, completes = 0;
    Tween t = Tweens::To<float>([&] { return value; }, [&](float v) { value = v; }, 10.0f, 1.0f)
                  .SetEase(Ease::Linear)
                  .SetLoops(c.loops, c.type)
                  .OnStepComplete([&] { ++steps; })
                  .OnComplete([&] { ++completes; });
    for (size_t i = 0; i < c.expected.size(); ++i) {
        Frames(5, 0.1f);
        EXPECT_NEAR(value, c.expected[i], 1e-4) << "after " << (i + 1) * 0.5 << " s";
    }
    // Two more seconds would bring out a step or completion reported after the end.
    Frames(20, 0.1f);
    EXPECT_EQ(steps, c.steps);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t.IsActive());
}

// RestartTwice reads 0 at 1 s, since the end of a pass that is not the last is already the start
// of the next. Under Yoyo an even number of passes ends at 0 and an odd one at 10.
INSTANTIATE_TEST_SUITE_P(
    Loops, AnimTweenLoops,
    ::testing::Values(LoopCase{"YoyoTwice", 2, LoopType::Yoyo, {5, 10, 5, 0}, 2},
                      LoopCase{"YoyoThrice", 3, LoopType::Yoyo, {5, 10, 5, 0, 5, 10}, 3},
                      LoopCase{"RestartTwice", 2, LoopType::Restart, {5, 0, 5, 10}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimTween, EndlessYoyoKeepsGoingUntilKilled) {
    GameObject& go = Make("hand");
    int completes = 0;
    Tween t = Tweens::LocalMoveTo(go.transform(), {10, 0, 0}, 0.5f)
                  .SetEase(Ease::Linear)
                  .SetLoops(-1, LoopType::Yoyo)
                  .OnComplete([&] { ++completes; });
    // 100 s is 200 passes of 0.5 s, and 0.25 s more is half a pass, so x = 5. The wide margin
    // leaves room for rounding summed over thousands of frames.
    Seconds(100.25f);
    EXPECT_TRUE(t.IsActive());
    EXPECT_NEAR(go.transform().localPosition().x, 5, 1e-2);
    EXPECT_EQ(Tweens::Kill(&go), 1);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(completes, 0);
}

TEST_F(AnimTween, TimeScaleZeroPausesScaledTweensOnly) {
    float scaled = 0, unscaled = 0;
    Tweens::To<float>([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 0.5f);
    int unscaledDone = 0;
    Tweens::To<float>([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 0.5f)
        .SetUpdate(true)
        .OnComplete([&] { ++unscaledDone; });
    Time::timeScale = 0;
    Seconds(1);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(unscaled, 1);
    EXPECT_EQ(unscaledDone, 1);
    // The pause has not used up any of the scaled tween's time: it now runs its full 0.5 s.
    Time::timeScale = 1;
    Seconds(0.5f);
    EXPECT_EQ(scaled, 1);
}

TEST_F(AnimTween, DestroyedTargetStopsSilently) {
    // Both ways of destroying must look the same to the tween. After either, go must not be used
    // again; only the handle is.
    for (bool immediate : {false, true}) {
        GameObject& go = Make("tile");
        int completes = 0, kills = 0;
        Tween t = Tweens::ScaleTo(go.transform(), 2.0f, 1.0f).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
        Seconds(0.5f);
        if (immediate) GameObject::DestroyImmediate(&go);
        else GameObject::Destroy(&go);
        Seconds(1);
        EXPECT_FALSE(t.IsActive()) << immediate;
        EXPECT_EQ(completes, 0) << immediate;
        // Losing the target is not a kill, so OnKill stays silent too.
        EXPECT_EQ(kills, 0) << immediate;
        t.Kill(true); // a stale handle does nothing
        EXPECT_EQ(completes, 0) << immediate;
        EXPECT_EQ(Tweens::activeCount(), 0) << immediate;
    }
}

TEST_F(AnimTween, KillStopsWhereItIsOrJumpsToTheEnd) {
    for (bool complete : {false, true}) {
        GameObject& go = Make("piece");
        int completes = 0, kills = 0;
        Tween t = Tweens::LocalMoveTo(go.transform(), {100, 0, 0}, 1.0f)
                      .SetEase(Ease::Linear)
                      .OnComplete([&] { ++completes; })
                      .OnKill([&] { ++kills; });
        Frames(5, 0.1f);
        // At 0.5 s x is 50. Without complete it stays there; with it, x jumps to 100 and
        // OnComplete runs. OnKill runs once either way.
        t.Kill(complete);
        Frames(10, 0.1f);
        EXPECT_NEAR(go.transform().localPosition().x, complete ? 100 : 50, 1e-3) << complete;
        EXPECT_EQ(completes, complete ? 1 : 0) << complete;
        EXPECT_EQ(kills, 1) << complete;
        EXPECT_FALSE(t.IsActive());
        GameObject::DestroyImmediate(&go);
    }
}

TEST_F(AnimTween, KillByTargetTouchesOnlyThatObject) {
    GameObject& a = Make("a");
    GameObject& b = Make("b");
    Tween ta1 = Tweens::ScaleTo(a.transform(), 2.0f, 1.0f);
    Tween ta2 = Tweens::LocalMoveTo(a.transform(), {1, 1, 0}, 1.0f);
    Tween tb = Tweens::ScaleTo(b.transform(), 2.0f, 1.0f);
    Sequence holdingA = Tweens::NewSequence();
    holdingA.Append(Tweens::RotateTo(a.transform(), 90, 1.0f));
    Frames(1);
    EXPECT_TRUE(Tweens::IsTweening(&a));
    // Three is the two tweens on a plus the sequence, found through the rotation inside it.
    EXPECT_EQ(Tweens::Kill(&a), 3);
    EXPECT_FALSE(ta1.IsActive());
    EXPECT_FALSE(ta2.IsActive());
    EXPECT_FALSE(holdingA.IsActive());
    EXPECT_TRUE(tb.IsActive());
    EXPECT_FALSE(Tweens::IsTweening(&a));
    EXPECT_TRUE(Tweens::IsTweening(&b));
}

TEST_F(AnimTween, CallbacksMayKillOrCompleteTheirOwnTween) {
    float v = 0;
    // Declared ahead of the tween so that OnUpdate can capture it by reference; it is assigned
    // before a frame first runs the callback.
    Tween self;
    int completes = 0;
    self = Tweens::To<float>([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f)
               .SetEase(Ease::Linear)
               .OnUpdate([&] {
                   // v is past 0.3 by the fourth frame. Complete is then called from inside the
                   // tween's own update, and OnComplete must still run just once.
                   if (v > 0.3f) self.Complete();
               })
               .OnComplete([&] { ++completes; });
    Frames(10, 0.1f);
    EXPECT_EQ(v, 1);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(self.IsActive());
}

TEST_F(AnimTween, ColourOfAnyGraphicThroughGetterAndSetter) {
    GameObject& go = Make("tile");
    auto& img = go.AddComponent<Image>();
    img.color = Color(1, 1, 1, 1);
    const Color tint(0.3f, 0.6f, 0.9f, 0.45f);
    Color seen;
    // The setter writes to seen and not to the image, so this tween and the next do not both write
    // img.color.
    Tweens::ColorTo([&] { return img.color; }, [&](Color c) { seen = c; }, tint, 0.5f).SetEase(Ease::Linear);
    Tweens::ColorTo(img, tint, 0.5f).SetEase(Ease::Linear);
    Seconds(0.25f);
    // Halfway from white: (1 + 0.3) / 2 = 0.65. Alpha moves as well: (1 + 0.45) / 2 = 0.725.
    EXPECT_NEAR(img.color.r, 0.65f, 1e-4);
    EXPECT_NEAR(img.color.a, 0.725f, 1e-4);
    Seconds(0.25f);
    EXPECT_EQ(img.color, tint);
    EXPECT_EQ(seen, tint);
}

TEST_F(AnimTween, DelayedCallOnUnscaledTime) {
    int calls = 0;
    Time::timeScale = 0;
    Tweens::DelayedCall(0.5f, [&] { ++calls; }).SetUpdate(true);
    Frames(29);
    EXPECT_EQ(calls, 0);
    Frames(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(AnimTween, TweensMadeInACallbackStartNextFrame) {
    float a = 0, b = 0;
    Tweens::To<float>([&] { return a; }, [&](float v) { a = v; }, 1.0f, 0.1f).OnComplete([&] {
        Tweens::To<float>([&] { return b; }, [&](float v) { b = v; }, 1.0f, 0.1f).SetEase(Ease::Linear);
    });
    Frames(1, 0.1f);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    // 0.05 s of 0.1 s gives 0.5. Had the new tween also played in the frame that made it, b would
    // have reached 1 already.
    Frames(1, 0.05f);
    EXPECT_NEAR(b, 0.5f, 1e-4);
}

TEST_F(AnimTween, AWorldResetDropsTweensOfTheOldWorld) {
    int calls = 0;
    Tweens::DelayedCall(0.2f, [&] { ++calls; });
    Frames(1);
    World::Reset();
    // Half a second is well past the 0.2 s delay, so the call would have come by now had it
    // outlived its world.
    Frames(30);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Tweens::activeCount(), 0);
}

} // namespace
} // namespace anim_test
