/*
 * Checks how a Sequence lays tweens, callbacks and pauses on one timeline and plays them. Append
 * adds at the end, Join starts together with the item before, and Insert places an item at a given
 * time, so the expected values can be worked out from those sums. A tween in a sequence reads its
 * start value when its turn comes, not when it is made. Many callbacks write to the fixture's
 * trace list, which records what ran and in which order.
 */
#include <sstream>

#include "anim_fixture.hpp"

using namespace engine;

namespace anim_test {
namespace {

class AnimSequence : public AnimFixture {
protected:
    // The added 0.5 rounds the time to the nearest hundredth: a summed 0.2999 s still reads @30,
    // not @29.
    void Note(const std::string& what) {
        std::ostringstream s;
        s << what << "@" << int(Time::time * 100 + 0.5f);
        trace.push_back(s.str());
    }
};

TEST_F(AnimSequence, ItemsRunInTimelineOrderAndEachStartsWhereTheLastLeftOff) {
    GameObject& go = Make("content");
    go.transform().SetLocalScale({0.3f, 0.3f, 0.3f});
    Sequence s = Tweens::NewSequence();
    // The timeline is growth to 0.3 s, shrinking to 0.4 s and a pause to 0.6 s. The callback at
    // 0.1 s is added last, yet runs first and adds no length.
    s.Append(Tweens::ScaleTo(go.transform(), 1.1f, 0.3f).SetEase(Ease::Linear).OnComplete([&] { Note("grown"); }))
        .AppendCallback([&] { Note("call"); })
        .Append(Tweens::ScaleTo(go.transform(), 1.0f, 0.1f).SetEase(Ease::Linear))
        .AppendInterval(0.2f)
        .AppendCallback([&] { Note("end"); })
        .InsertCallback(0.1f, [&] { Note("inserted"); });
    s.OnComplete([&] { Note("done"); });
    EXPECT_NEAR(s.Duration(), 0.6f, 1e-6);

    Frames(3, 0.05f);
    EXPECT_NEAR(go.transform().localScale().x, 0.3f + 0.8f * 0.5f, 1e-4);
    Frames(3, 0.05f);
    EXPECT_NEAR(go.transform().localScale().x, 1.1f, 1e-4);
    // 0.35 s is halfway through the shrink from 1.1 to 1.0. A start value read on creation, 0.3,
    // would give 0.65 instead.
    Frames(1, 0.05f);
    EXPECT_NEAR(go.transform().localScale().x, 1.05f, 1e-4); // the second scale starts from 1.1
    Frames(10, 0.05f);
    EXPECT_EQ(go.transform().localScale().x, 1.0f);
    EXPECT_EQ(trace, (std::vector<std::string>{"inserted@10", "grown@30", "call@30", "end@60", "done@60"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(AnimSequence, OneLongFrameStillPlaysEverythingInOrder) {
    float a = 0, b = 0;
    Sequence s = Tweens::NewSequence();
    // The first tween brings a to 5 at 1 s; the second and the joined one for b both start there,
    // and the last callback sits at 2 s. int() cuts off fractions, so a value just short of its
    // target would show in the trace.
    s.AppendCallback([&] { trace.push_back("start"); })
        .Append(Tweens::To<float>([&] { return a; }, [&](float v) { a = v; }, 5.0f, 1.0f))
        .AppendCallback([&] { trace.push_back("a=" + std::to_string(int(a))); })
        .Append(Tweens::To<float>([&] { return a; }, [&](float v) { a = v; }, 2.0f, 1.0f))
        .Join(Tweens::To<float>([&] { return b; }, [&](float v) { b = v; }, 3.0f, 0.5f))
        .AppendCallback([&] { trace.push_back("a=" + std::to_string(int(a)) + " b=" + std::to_string(int(b))); });
    // One frame covers the whole 2 s, yet each callback must see the values of its own moment: a
    // is 5 before it becomes 2.
    Frames(1, 10.0f);
    EXPECT_EQ(trace, (std::vector<std::string>{"start", "a=5", "a=2 b=3"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(AnimSequence, InsertedTweensOverlapLikeAWave) {
    // Three tiles, each pulsing 0.1 s after the one before, all inside one sequence.
    std::vector<GameObject*> tiles;
    Sequence s = Tweens::NewSequence();
    for (int i = 0; i < 3; ++i) {
        GameObject& t = Make("tile" + std::to_string(i));
        tiles.push_back(&t);
        // Tile i shrinks at i / 10 s, swells 0.2 s later and settles 0.4 s after its start, so
        // tile 2 ends at 0.2 + 0.4 + 0.04 = 0.64 s.
        const float at = i / 10.0f;
        s.Insert(at, Tweens::ScaleTo(t.transform(), 0.95f, 0.04f));
        s.Insert(at + 0.2f, Tweens::ScaleTo(t.transform(), 1.05f, 0.04f));
        s.Insert(at + 0.4f, Tweens::ScaleTo(t.transform(), 1.0f, 0.04f));
    }
    int done = 0;
    s.OnComplete([&] { ++done; });
    Frames(3, 0.05f); // 0.15 s: tiles 0 and 1 shrunk, tile 2 not yet started
    EXPECT_EQ(tiles[0]->transform().localScale().x, 0.95f);
    EXPECT_EQ(tiles[1]->transform().localScale().x, 0.95f);
    EXPECT_EQ(tiles[2]->transform().localScale().x, 1.0f);
    Frames(7, 0.05f); // 0.5 s: tile 0 back to 1, tile 2 at its peak
    EXPECT_EQ(tiles[0]->transform().localScale().x, 1.0f);
    EXPECT_EQ(tiles[2]->transform().localScale().x, 1.05f);
    Frames(3, 0.05f); // the last tile settles at 0.64 s
    EXPECT_EQ(done, 1);
    for (GameObject* t : tiles) EXPECT_EQ(t->transform().localScale().x, 1.0f);
}

struct SequenceLoopCase {
    const char* name;
    LoopType type;
    std::vector<std::string> expected;
};

// AnimSequence has no parameter of its own; WithParamInterface adds one while keeping the trace
// list.
class AnimSequenceLoops : public AnimSequence, public ::testing::WithParamInterface<SequenceLoopCase> {};

TEST_P(AnimSequenceLoops, CallbacksFireOncePerPass) {
    float v = 0;
    Sequence s = Tweens::NewSequence();
    s.AppendCallback([&] { trace.push_back("begin v=" + std::to_string(int(v))); })
        .Append(Tweens::To<float>([&] { return v; }, [&](float x) { v = x; }, 10.0f, 1.0f))
        .AppendCallback([&] { trace.push_back("end v=" + std::to_string(int(v))); });
    // Under Restart, v is back at 0 before the begin callback of the next pass runs. Under Yoyo
    // the second pass goes from 10 down to 0 instead.
    s.SetLoops(3, GetParam().type);
    Frames(40, 0.1f);
    EXPECT_EQ(trace, GetParam().expected);
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(v, 10.0f); // an odd number of passes ends forwards either way
}

INSTANTIATE_TEST_SUITE_P(
    Loops, AnimSequenceLoops,
    ::testing::Values(SequenceLoopCase{"Restart",
                                       LoopType::Restart,
                                       {"begin v=0", "end v=10", "begin v=0", "end v=10", "begin v=0", "end v=10"}},
                      // Backwards, the turn-around points are each passed once: end, begin, end.
                      SequenceLoopCase{"Yoyo", LoopType::Yoyo, {"begin v=0", "end v=10", "begin v=0", "end v=10"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimSequence, EndlessHandLoopRestartsFromItsFirstCell) {
    GameObject& finger = Make("guide_finger");
    Sequence s = Tweens::NewSequence();
    s.AppendCallback([&] { finger.transform().SetLocalPosition({0, 0, 0}); })
        .Append(Tweens::LocalMoveTo(finger.transform(), {100, 0, 0}, 0.4f).SetEase(Ease::Linear))
        .Append(Tweens::LocalMoveTo(finger.transform(), {100, 100, 0}, 0.4f).SetEase(Ease::Linear))
        .AppendInterval(0.2f);
    s.SetLoops(-1);
    // One pass lasts 0.4 + 0.4 + 0.2 = 1 s, so 0.9 s falls in the closing pause, with the finger
    // still on its last cell.
    Frames(9, 0.1f);
    EXPECT_EQ(finger.transform().localPosition(), Vector3(100, 100, 0));
    Frames(3, 0.1f); // 0.2 s into the second pass
    // 0.2 s of a 0.4 s move is halfway, hence x = 50. y is 0 again because each pass opens by
    // putting the finger back at the origin.
    EXPECT_NEAR(finger.transform().localPosition().x, 50, 1e-3);
    EXPECT_NEAR(finger.transform().localPosition().y, 0, 1e-3);
    Seconds(60);
    EXPECT_TRUE(s.IsActive());
    EXPECT_EQ(Tweens::Kill(&finger), 1); // the sequence moves the finger, so it goes too
    EXPECT_FALSE(s.IsActive());
}

TEST_F(AnimSequence, DestroyedTargets) {
    GameObject& view = Make("view");
    GameObject& tile = Make("tile", &view);
    GameObject& other = Make("other", &view);
    int done = 0;
    Sequence s = Tweens::NewSequence();
    s.Append(Tweens::LocalMoveTo(tile.transform(), {5, 0, 0}, 1.0f))
        .Join(Tweens::LocalMoveTo(other.transform(), {7, 0, 0}, 1.0f))
        .AppendCallback([&] { ++done; });
    s.SetTarget(&view);
    Frames(5, 0.1f);
    GameObject::Destroy(&tile); // a piece of the sequence goes: the rest plays on
    Frames(10, 0.1f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(other.transform().localPosition().x, 7);

    Sequence s2 = Tweens::NewSequence();
    // done is already 1 and must stay there: view goes at 0.3 s, before the callback at 1 s is
    // reached.
    s2.Append(Tweens::LocalMoveTo(other.transform(), {0, 0, 0}, 1.0f)).AppendCallback([&] { ++done; });
    s2.SetTarget(&view);
    Frames(3, 0.1f);
    GameObject::DestroyImmediate(&view); // the sequence's own target goes: all of it stops
    Frames(20, 0.1f);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(s2.IsActive());
}

TEST_F(AnimSequence, KillWithCompleteRunsTheRestAndItsCallbacks) {
    GameObject& go = Make("view");
    float v = 0;
    Sequence s = Tweens::NewSequence();
    s.Append(Tweens::To<float>([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f))
        .AppendCallback([&] { trace.push_back("callback"); })
        .Append(Tweens::To<float>([&] { return v; }, [&](float x) { v = x; }, 3.0f, 1.0f));
    // No tween here moves go; SetTarget alone lets Kill find the sequence through it.
    s.SetTarget(&go).OnComplete([&] { trace.push_back("complete"); });
    Frames(3, 0.1f);
    // Killed at 0.3 s, the sequence plays its remainder in order within this call: v to 1, the
    // callback, v to 3, then OnComplete.
    EXPECT_EQ(Tweens::Kill(&go, true), 1);
    EXPECT_EQ(v, 3);
    EXPECT_EQ(trace, (std::vector<std::string>{"callback", "complete"}));
    Frames(30, 0.1f);
    EXPECT_EQ(trace.size(), 2u);
}

TEST_F(AnimSequence, ACallbackThatCompletesItsSequenceLetsItFinishCleanly) {
    float v = 0;
    Sequence s;
    s = Tweens::NewSequence();
    // Complete is called while the sequence is still handling time 0. The other callback of that
    // instant, the 1 s tween and the last callback must each still take effect once, all within
    // one short frame.
    s.AppendCallback([&] { s.Complete(); })
        .AppendCallback([&] { trace.push_back("same instant"); })
        .Append(Tweens::To<float>([&] { return v; }, [&](float x) { v = x; }, 4.0f, 1.0f))
        .AppendCallback([&] { trace.push_back("last"); });
    s.OnComplete([&] { trace.push_back("complete"); });
    Frames(1);
    EXPECT_EQ(v, 4);
    EXPECT_EQ(trace, (std::vector<std::string>{"same instant", "last", "complete"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(AnimSequence, AddingAPlayingTweenIsRefused) {
    float v = 0;
    Tween playing = Tweens::To<float>([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f);
    // One frame is enough for the tween to count as playing, and so for Append to refuse it.
    Frames(1);
    Sequence s = Tweens::NewSequence();
    s.Append(playing);
    EXPECT_EQ(s.Duration(), 0);
    EXPECT_TRUE(Log::Contains("only a fresh tween"));
    Frames(60);
    EXPECT_EQ(v, 1); // still plays on its own
}

} // namespace
} // namespace anim_test
