/*
 * Plays animation clips on game objects, steps the world by fixed frames and checks the pose, the
 * events and the playing state after them. Sweep is a looping clip with events and Pulse a short
 * one that ends; Scroller sets up the objects for Sweep and records the events it receives in the
 * fixture's trace. The frame lengths are chosen so that key times are reached after a whole number
 * of frames, which lets the tests compare with values worked out by hand.
 */
#include <algorithm>
#include <memory>

#include "anim_fixture.hpp"
#include "engine/anim/animation.hpp"
#include "engine/ui/image.hpp"

using namespace engine;

namespace anim_test {
namespace {

class AnimClip : public AnimFixture {
protected:
    // A scroller-like loop of 1 s whose events call named receivers.
    static std::shared_ptr<AnimationClip> Sweep() {
        auto clip = std::make_shared<AnimationClip>("Sweep", true);
        // The marker moves 800 units per second, out and back. The events are added out of time
        // order and two share 0.6 s, so the clip must sort them by time and keep the order of
        // adding among equals. The last one sits right on the end of the loop.
        clip->AnchoredPosition("bar/marker", {{0, {-200, 0}}, {0.5f, {200, 0}}, {1.0f, {-200, 0}}})
            .Event(0.6f, "MultiEvent_3")
            .Event(0.2f, "MultiEvent_2")
            .Event(0.6f, "MultiEvent_4")
            .Event(1.0f, "MultiEvent_5");
        return clip;
    }
    static std::shared_ptr<AnimationClip> Pulse() {
        auto clip = std::make_shared<AnimationClip>("Pulse");
        // The empty path means the object that carries the Animation.
        clip->Scale("", {{0, 1.0f}, {0.1f, 1.2f, Ease::OutQuad}, {0.3f, 1.0f}});
        return clip;
    }
    Animation& Scroller(GameObject& root) {
        GameObject& bar = Make("bar", &root);
        marker = &Make("marker", &bar);
        auto& anim = root.AddComponent<Animation>();
        anim.AddClip(Sweep());
        // The names are string literals, so the pointer each callback captures stays valid after
        // the loop.
        for (const char* name : {"MultiEvent_2", "MultiEvent_3", "MultiEvent_4", "MultiEvent_5"})
            anim.RegisterEvent(name, [this, name] { trace.push_back(name); });
        return anim;
    }
    GameObject* marker = nullptr;
};

class AnimClipEvents : public AnimClip, public ::testing::WithParamInterface<float> {};

TEST_P(AnimClipEvents, FireOncePerPassInTimeOrderWhateverTheFrameLength) {
    GameObject& root = Make("scroller");
    Scroller(root);
    const float dt = GetParam();
    // 2.5 s are two passes and the event at 0.2 s of the third. Frames of 0.3 s round to 8, or 2.4
    // s, which still lies between the events at 2.2 and 2.6 s. With one frame of 2.5 s all nine
    // events fall into a single step.
    Frames(int(2.5f / dt + 0.5f), dt);
    const std::vector<std::string> pass{"MultiEvent_2", "MultiEvent_3", "MultiEvent_4", "MultiEvent_5"};
    std::vector<std::string> expected;
    for (int i = 0; i < 2; ++i) expected.insert(expected.end(), pass.begin(), pass.end());
    expected.push_back("MultiEvent_2");
    EXPECT_EQ(trace, expected);
}

INSTANTIATE_TEST_SUITE_P(FrameLengths, AnimClipEvents, ::testing::Values(1 / 60.0f, 0.1f, 0.3f, 1.25f, 2.5f),
                         [](const auto& info) { return "Ms" + std::to_string(int(info.param * 1000 + 0.5f)); });

TEST_F(AnimClip, LoopingPoseFollowsTheKeysOfTheChildPath) {
    GameObject& root = Make("scroller");
    Animation& anim = Scroller(root);
    Frames(1, 0.05f);
    EXPECT_TRUE(anim.IsPlaying("Sweep")); // played automatically once enabled
    // 0.05 s at 800 units per second: -200 + 40 = -160.
    EXPECT_NEAR(marker->transform().anchoredPosition().x, -160, 1e-3);
    Frames(4, 0.05f);
    EXPECT_NEAR(marker->transform().anchoredPosition().x, 0, 1e-3);
    Frames(10, 0.05f);
    EXPECT_NEAR(marker->transform().anchoredPosition().x, 0, 1e-3); // 0.75 s: on the way back
    Frames(25, 0.05f);
    // 40 frames make 2 s. The first and last key are both -200, so it does not matter on which
    // side of the loop's end the time falls.
    EXPECT_NEAR(marker->transform().anchoredPosition().x, -200, 1e-3);
    EXPECT_TRUE(anim.isPlaying());
}

TEST_F(AnimClip, PlayRestartsAClipThatEndsOnItsLastKeyAndStops) {
    GameObject& go = Make("emoji");
    auto& anim = go.AddComponent<Animation>();
    // Set before the first frame, or the clip would start by itself once the component is enabled.
    anim.playAutomatically = false;
    anim.AddClip(Pulse());
    Frames(3);
    EXPECT_FALSE(anim.isPlaying());
    EXPECT_EQ(go.transform().localScale().x, 1);

    ASSERT_TRUE(anim.Play("Pulse"));
    Frames(6, 0.05f); // 0.3 s: the end
    EXPECT_EQ(go.transform().localScale().x, 1.0f);
    EXPECT_FALSE(anim.isPlaying());

    anim.Play("Pulse");
    Frames(2, 0.05f);
    EXPECT_NEAR(go.transform().localScale().x, 1.2f, 1e-4);
    anim.Play(); // the default clip is the first added: from the start again
    Frames(1, 0.05f);
    // Half way through the first 0.1 s gives 1.1. Without the restart the clip would be at 0.15 s,
    // where OutQuad from 1.2 down to 1.0 gives 1.1125.
    EXPECT_NEAR(go.transform().localScale().x, 1.1f, 1e-4); // the first key eases linearly
    EXPECT_FALSE(anim.Play("Missing"));
    EXPECT_TRUE(Log::Contains("animation 'Missing' is not a clip of emoji"));
}

TEST_F(AnimClip, SpeedAndUnscaledTime) {
    GameObject& go = Make("emoji");
    auto& anim = go.AddComponent<Animation>();
    anim.AddClip(Pulse());
    anim.speed = 2;
    anim.ignoreTimeScale = true;
    Time::timeScale = 0;
    anim.Play();
    Frames(1, 0.05f);
    // Speed 2 turns the frame of 0.05 s into 0.1 s of the clip, its peak, although the time scale
    // is 0.
    EXPECT_NEAR(go.transform().localScale().x, 1.2f, 1e-4);
    anim.ignoreTimeScale = false;
    Frames(5, 0.05f);
    // Now the time scale of 0 applies and the pose stays where it was.
    EXPECT_NEAR(go.transform().localScale().x, 1.2f, 1e-4);
}

TEST_F(AnimClip, DisablingStopsWhereItIsAndEnablingReplaysTheDefault) {
    GameObject& go = Make("claim");
    auto& anim = go.AddComponent<Animation>();
    anim.AddClip(Pulse());
    Frames(2, 0.05f);
    anim.SetEnabled(false);
    EXPECT_FALSE(anim.isPlaying());
    // Written by hand so that the check below would notice a disabled animation that still sets
    // the scale.
    go.transform().SetLocalScale({1, 1, 1});
    Frames(10, 0.05f);
    EXPECT_EQ(go.transform().localScale().x, 1);
    anim.SetEnabled(true);
    Frames(1, 0.05f);
    EXPECT_TRUE(anim.IsPlaying("Pulse"));
    // The clip begins anew; had it gone on from where it stopped, the time would be 0.15 s.
    EXPECT_NEAR(anim.time(), 0.05f, 1e-6);
}

TEST_F(AnimClip, TintAndActiveTracks) {
    GameObject& go = Make("filler");
    GameObject& glow = Make("glow", &go);
    auto& img = go.AddComponent<Image>();
    auto clip = std::make_shared<AnimationClip>("Tick");
    clip->Tint("", {{0, Color(1, 1, 1, 1)}, {0.2f, Color(1, 0, 0, 0.5f)}})
        .Active("glow", {{0, false}, {0.1f, true}, {0.2f, false}})
        .Value("", {{0, 0.0f}, {0.2f, 1.0f}}, [](GameObject& g, float v) { g.GetComponent<Image>()->fillAmount = v; });
    auto& anim = go.AddComponent<Animation>();
    anim.AddClip(clip);
    Frames(1, 0.05f);
    EXPECT_FALSE(glow.activeSelf());
    // At 0.15 s the active track holds the value of the last key passed, while tint and value are
    // blended: 0.75 of the way gives green 0.25 and fill 0.75. The track must also reach glow
    // while it is inactive.
    Frames(2, 0.05f);
    EXPECT_TRUE(glow.activeSelf());
    EXPECT_NEAR(img.color.g, 0.25f, 1e-4);
    EXPECT_NEAR(img.fillAmount, 0.75f, 1e-4);
    // At 0.2 s the clip ends on its last keys, so the colour can be compared exactly.
    Frames(1, 0.05f);
    EXPECT_FALSE(glow.activeSelf());
    EXPECT_EQ(img.color, Color(1, 0, 0, 0.5f));
}

// An empty component whose lifetime a callback can be tied to.
class Receiver : public Component {};

TEST_F(AnimClip, ReceiversOfDestroyedComponentsAreNotCalled) {
    GameObject& root = Make("scroller");
    Animation& anim = Scroller(root);
    GameObject& other = Make("rewards");
    auto& receiver = other.AddComponent<Receiver>();
    int bound = 0;
    // Adds a second receiver beside the one Scroller registered; both are called.
    anim.RegisterEvent("MultiEvent_2", [&] { ++bound; }, &receiver);
    Frames(15, 0.1f); // 1.5 s: two passes over MultiEvent_2
    EXPECT_EQ(bound, 2);
    GameObject::DestroyImmediate(&other);
    Frames(10, 0.1f);
    EXPECT_EQ(bound, 2);
    // The event passes again at 2.2 s and reaches the receiver from Scroller, which was bound to
    // no component.
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "MultiEvent_2"), 3);
}

TEST_F(AnimClip, AnEventThatStopsOrDestroysEndsTheFrameSafely) {
    GameObject& root = Make("scroller");
    Animation& anim = Scroller(root);
    // MultiEvent_4 has the same time as this event, so the stop must take effect between two
    // events and not just between two times.
    anim.RegisterEvent("MultiEvent_3", [&] { anim.Stop(); });
    Frames(1, 1.0f);
    // Stopped at MultiEvent_3: MultiEvent_4 and _5 of the same frame are dropped.
    EXPECT_EQ(trace, (std::vector<std::string>{"MultiEvent_2", "MultiEvent_3"}));
    EXPECT_FALSE(anim.isPlaying());

    GameObject& root2 = Make("scroller2");
    Animation& anim2 = Scroller(root2);
    // Destroys the Animation from inside its own callback, so the event loop must not touch the
    // component after the call. The first scroller is stopped and adds nothing to the trace.
    anim2.RegisterEvent("MultiEvent_2", [&] { GameObject::DestroyImmediate(&root2); });
    trace.clear();
    Frames(1, 1.0f);
    EXPECT_EQ(trace, (std::vector<std::string>{"MultiEvent_2"}));
    Frames(5, 0.5f);
    EXPECT_EQ(GameObject::FindAnywhere("scroller2"), nullptr);
}

TEST_F(AnimClip, AnEventWithoutReceiverWarnsOnce) {
    GameObject& go = Make("x");
    auto clip = std::make_shared<AnimationClip>("Loop", true);
    // The clip has no tracks to take a length from, so it is set: the event comes once per second.
    clip->Event(0.5f, "Nobody").SetLength(1);
    auto& anim = go.AddComponent<Animation>();
    anim.AddClip(clip);
    // The event passes at 0.5, 1.5 and 2.5 s, and the three passes share one warning.
    Seconds(3);
    EXPECT_EQ(Log::Count("animation event 'Nobody' has no receiver"), 1);
}

} // namespace
} // namespace anim_test
