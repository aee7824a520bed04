/*
 * Checks coroutine tasks and delayed calls run by a component: when they start, what they wait
 * for, and what ends them. Every test gets a new world with one object and one Host; it starts
 * tasks on the Host, moves time only through Frames, and reads the trace the tasks wrote or the
 * world's count of running tasks. Because a task runs up to its first wait inside StartCoroutine,
 * the trace already holds an entry before any frame is stepped.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/core/world.hpp"
#include "support/error_rule.hpp"

using namespace engine;

namespace {

class Host : public Component {
public:
    std::vector<std::string> trace;
    Task Counter(int n) {
        for (int i = 0; i < n; ++i) {
            trace.push_back("tick " + std::to_string(i));
            co_await NextFrame{};
        }
    }
    Task Timed() {
        trace.push_back("begin");
        co_await WaitForSeconds{0.5f};
        // Adding 0.5 before the cut to int rounds to the nearest hundredth, so a time of 0.4999
        // still gives "scaled 50".
        trace.push_back("scaled " + std::to_string(int(Time::time * 100 + 0.5)));
        co_await WaitForSecondsRealtime{0.25f};
        trace.push_back("real");
    }
    Task Outer() {
        trace.push_back("outer begin");
        co_await Inner();
        trace.push_back("outer end");
    }
    Task Inner() {
        co_await NextFrame{};
        trace.push_back("inner");
    }
    Task Throws() {
        co_await NextFrame{};
        throw std::runtime_error("boom");
    }
};

class Tasks : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        Log::SetEcho(false);
        go = &GameObject::Create("host");
        host = &go->AddComponent<Host>();
    }
    // One step per frame with dt of unscaled time; with the default, three frames are 0.3 seconds
    // whatever the time scale is.
    void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) World::Get().Step(dt);
    }
    GameObject* go = nullptr;
    Host* host = nullptr;
};

TEST_F(Tasks, RunsAtOnceUpToItsFirstWaitThenOncePerFrame) {
    host->StartCoroutine(host->Counter(3));
    EXPECT_EQ(host->trace, (std::vector<std::string>{"tick 0"}));
    Frames(1);
    EXPECT_EQ(host->trace.size(), 2u);
    Frames(5);
    // The third tick comes on the second frame, and one more resume lets the loop run out, after
    // which the task is no longer counted.
    EXPECT_EQ(host->trace.size(), 3u);
    EXPECT_EQ(World::Get().runningTaskCount(), 0u);
}

TEST_F(Tasks, ScaledWaitFollowsTimeScaleAndRealtimeWaitDoesNot) {
    host->StartCoroutine(host->Timed());
    Time::timeScale = 0.5f;
    Frames(9); // 0.45 scaled
    EXPECT_EQ(host->trace.size(), 1u);
    // The tenth frame brings scaled time to 10 * 0.1 * 0.5 = 0.5, just what the task waits for.
    Frames(1);
    ASSERT_EQ(host->trace.size(), 2u);
    EXPECT_EQ(host->trace[1], "scaled 50");
    Time::timeScale = 0.0f; // paused: real time still runs
    // Three frames give 0.3 real seconds, past the 0.25 asked for, while scaled time stands still.
    Frames(3);
    EXPECT_EQ(host->trace.back(), "real");
}

TEST_F(Tasks, AwaitingAnotherTaskResumesTheCallerWhenItEnds) {
    host->StartCoroutine(host->Outer());
    EXPECT_EQ(host->trace, (std::vector<std::string>{"outer begin"}));
    Frames(1);
    // One frame is enough: Inner ends in it, and Outer goes on in that same frame.
    EXPECT_EQ(host->trace, (std::vector<std::string>{"outer begin", "inner", "outer end"}));
}

TEST_F(Tasks, StopWithOwnerDeactivationOrDestructionAndByHandle) {
    host->StartCoroutine(host->Counter(100));
    go->SetActive(false);
    EXPECT_EQ(World::Get().runningTaskCount(), 0u) << "deactivation stops tasks";
    go->SetActive(true);
    auto c = host->StartCoroutine(host->Counter(100));
    Frames(2);
    host->StopCoroutine(c);
    Frames(2);
    // One tick from the first task, stopped before any frame, and three from the second: one at
    // its start and one in each of two frames.
    EXPECT_EQ(host->trace.size(), 1u + 3u);
    host->StartCoroutine(host->Counter(100));
    GameObject::Destroy(go);
    Frames(1);
    EXPECT_EQ(World::Get().runningTaskCount(), 0u);
}

TEST_F(Tasks, UntilConditionIsCheckedEachFrame) {
    bool flag = false;
    int resumed = 0;
    // A static function keeps both pointers as parameters in the coroutine's own frame. A
    // capturing lambda used as the coroutine would reach them through the lambda object, which may
    // be gone when the task resumes.
    struct Local {
        static Task Wait(bool* f, int* r) {
            co_await WaitUntil{[f] { return *f; }};
            ++*r;
        }
    };
    host->StartCoroutine(Local::Wait(&flag, &resumed));
    Frames(3);
    EXPECT_EQ(resumed, 0);
    flag = true;
    Frames(1);
    EXPECT_EQ(resumed, 1);
}

TEST_F(Tasks, AnErrorInATaskIsLoggedAndStopsOnlyThatTask) {
    testing_support::ExpectedError stopped("task stopped by an error: boom", 1);
    host->StartCoroutine(host->Throws());
    host->StartCoroutine(host->Counter(3));
    Frames(3);
    EXPECT_TRUE(Log::Contains("task stopped by an error: boom"));
    // The counter started after the failing task still reaches all three ticks: one at once and
    // two over the next frames.
    EXPECT_EQ(host->trace.size(), 3u);
}

TEST_F(Tasks, InvokeCallsAfterTheDelayAndCanBeCancelledByName) {
    int a = 0, b = 0;
    host->Invoke("A", 0.25f, [&] { ++a; });
    host->Invoke("B", 0.25f, [&] { ++b; });
    EXPECT_TRUE(host->IsInvoking("A"));
    host->CancelInvoke("B");
    EXPECT_FALSE(host->IsInvoking("B"));
    // 0.2 seconds have passed, short of the 0.25 delay; the next frame makes it 0.3.
    Frames(2);
    EXPECT_EQ(a, 0);
    go->SetActive(false); // delayed calls survive deactivation
    Frames(1);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    EXPECT_FALSE(host->IsInvoking("A"));
}

TEST_F(Tasks, InvokeRepeatingRepeatsUntilCancelled) {
    int n = 0;
    host->InvokeRepeating("R", 0.1f, 0.2f, [&] { ++n; });
    // The six frames end at 0.6, before the fourth call would come at 0.7.
    Frames(6); // calls at 0.1, 0.3, 0.5
    EXPECT_EQ(n, 3);
    // Without a name it cancels every delayed call of the component.
    host->CancelInvoke();
    Frames(5);
    EXPECT_EQ(n, 3);
}

} // namespace
