/*
 * Checks that event handlers and tasks tied to an owner or reference stop once it is gone. Each
 * test creates its objects in a freshly reset world, asks for a destruction and then steps frames,
 * because the object goes away during a step and not inside the Destroy call. What is left is read
 * from counters the handlers and tasks raise.
 */
#include <gtest/gtest.h>

#include "engine/core/event.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"

using namespace engine;

namespace {

class Listener : public Component {
public:
    int heard = 0;
    // Has no end of its own, so only its binding can stop it. It counts before it waits: n frames
    // after the start the count is n + 1.
    Task CountWhileBound(int* frames) {
        for (;;) {
            ++*frames;
            co_await NextFrame{};
        }
    }
};

class OwnerBound : public ::testing::Test {
protected:
    void SetUp() override { World::Reset(); }
    void TearDown() override { World::Reset(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) World::Get().Step(0.1f);
    }
    Listener& Make(const char* name) { return GameObject::Create(name).AddComponent<Listener>(); }
};

TEST_F(OwnerBound, AHandlerOfADestroyedOwnerIsDroppedAndTheOthersStillHear) {
    Event<int> changed;
    Listener& gone = Make("gone");
    Listener& stays = Make("stays");
    int unbound = 0;
    changed.Subscribe(gone, [&gone](int v) { gone.heard += v; });
    changed.Subscribe(stays, [&stays](int v) { stays.heard += v; });
    changed.Subscribe([&](int v) { unbound += v; });
    changed.Invoke(1);
    GameObject::Destroy(&gone.gameObject());
    Frames(1);
    // `gone` is freed by now: calling its handler would touch freed memory (the sanitizers see it).
    changed.Invoke(10);
    EXPECT_EQ(stays.heard, 11);
    EXPECT_EQ(unbound, 11);
    GameObject::Destroy(&stays.gameObject());
    Frames(1);
    changed.Invoke(100);
    // 1 + 10 + 100. `stays` is freed by now, so its own counter must not be read here.
    EXPECT_EQ(unbound, 111);
}

TEST_F(OwnerBound, AnEventWhoseOwnersAreAllGoneIsEmpty) {
    Event<> e;
    Listener& owner = Make("owner");
    e.Subscribe(owner, [] {});
    EXPECT_FALSE(e.Empty());
    GameObject::Destroy(&owner.gameObject());
    Frames(1);
    EXPECT_TRUE(e.Empty());
}

TEST_F(OwnerBound, ATaskEndsWhenAnyReferenceItIsBoundToEmpties) {
    Listener& host = Make("host");
    Ref<Object> label = &Make("label");
    Ref<Object> outline = &Make("outline");
    int frames = 0;
    host.StartCoroutine(host.CountWhileBound(&frames), {label, outline});
    Frames(3);
    EXPECT_EQ(frames, 4);
    GameObject::Destroy(&static_cast<Listener*>(outline.get())->gameObject());
    Frames(5);
    // The count goes from 4 to 5 because the object still exists when the task resumes in the next
    // step; the four frames after that add nothing.
    EXPECT_EQ(frames, 5) << "ends the frame its reference empties";
}

TEST_F(OwnerBound, ATaskBoundToAnEmptyReferenceNeverStarts) {
    Listener& host = Make("host");
    int frames = 0;
    Coroutine c = host.StartCoroutine(host.CountWhileBound(&frames), {Ref<Object>{}});
    Frames(2);
    EXPECT_FALSE(c);
    EXPECT_EQ(frames, 0);
}

} // namespace
