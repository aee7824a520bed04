/*
 * Steps an Animator frame by frame and reads back both its state name and the pose that state
 * writes. The fixture builds one object with six states, Idle being the first; the tests then add
 * rules or clips, set parameters and advance time before they look. In the pose, x tells which
 * state plays and y how far into its clip it is, so a restart can be told from a state that simply
 * went on.
 */
#include <memory>

#include "anim_fixture.hpp"
#include "engine/anim/animator.hpp"

using namespace engine;

namespace anim_test {
namespace {

using C = AnimatorCondition;

// Each state moves the object's x to a value of its own, so the pose shows the state.
std::shared_ptr<AnimationClip> StateClip(const std::string& name, float x, bool loop = false, float length = 0.5f) {
    auto clip = std::make_shared<AnimationClip>(name, loop);
    // y climbs from 0 to 1 over the clip, so it reads as the fraction played: 0.3 s into a 0.5 s
    // clip gives y = 0.6.
    clip->LocalPosition("", {{0, {x, 0, 0}}, {length, {x, 1, 0}}});
    return clip;
}

class AnimAnimator : public AnimFixture {
protected:
    void SetUp() override {
        AnimFixture::SetUp();
        // Built the way a scene is: the animator wakes once its states are in place.
        World::Get().Build([this] {
            go = &Make("overlay");
            animator = &go->AddComponent<Animator>();
            animator->AddState(StateClip("Idle", 0, true));
            for (int i = 1; i <= 3; ++i) animator->AddState(StateClip("Step" + std::to_string(i), float(i)));
            // The second argument names the state that takes over when this clip ends. Being a
            // name, it may refer to a state that is added afterwards.
            animator->AddState(StateClip("Open", 10), "Opened");
            animator->AddState(StateClip("Opened", 11, true));
        });
    }
    float x() const { return go->transform().localPosition().x; }
    GameObject* go = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimAnimator, StartsInTheFirstStateAdded) {
    EXPECT_EQ(animator->currentState(), "");
    Frames(3);
    EXPECT_EQ(animator->currentState(), "Idle");
    EXPECT_EQ(x(), 0);
    EXPECT_TRUE(animator->isPlaying());
}

TEST_F(AnimAnimator, TriggerAndIntegerTogetherPickTheStep) {
    // The tutorial overlay: integer "ArrowBox" says which step, trigger "Active" moves to it.
    for (int i = 1; i <= 3; ++i)
        animator->AddRule({"Step" + std::to_string(i), {C::Trigger("Active"), C::IntEquals("ArrowBox", i)}});
    animator->SetInteger("ArrowBox", 2);
    Frames(2);
    EXPECT_EQ(animator->currentState(), "Idle"); // no trigger yet
    animator->SetTrigger("Active");
    Frames(1);
    EXPECT_EQ(animator->currentState(), "Step2");
    EXPECT_EQ(x(), 2);
    EXPECT_FALSE(animator->GetTrigger("Active")); // used up
    animator->SetInteger("ArrowBox", 3);
    Frames(2);
    EXPECT_EQ(animator->currentState(), "Step2"); // an integer alone does not move this rule
    animator->SetTrigger("Active");
    Frames(1);
    EXPECT_EQ(animator->currentState(), "Step3");
    EXPECT_EQ(animator->GetInteger("ArrowBox"), 3);
}

TEST_F(AnimAnimator, TriggerReplaysTheCurrentStateAndAStateMayHandOverWhenItEnds) {
    animator->AddRule({"Open", {C::Trigger("Open")}});
    animator->SetTrigger("Open");
    Frames(1, 0.1f);
    EXPECT_EQ(animator->currentState(), "Open");
    Frames(2, 0.1f);
    // The frame that enters Open already plays 0.1 s of it, so three frames make 0.3 s of 0.5 s.
    EXPECT_NEAR(go->transform().localPosition().y, 0.6f, 1e-4);
    animator->SetTrigger("Open"); // replays from the start
    Frames(1, 0.1f);
    EXPECT_EQ(animator->currentState(), "Open");
    EXPECT_NEAR(go->transform().localPosition().y, 0.2f, 1e-4);
    // 0.1 s plus five more frames is 0.6 s, past the end of the 0.5 s clip, so Opened has taken
    // over without a rule.
    Frames(5, 0.1f);
    EXPECT_EQ(animator->currentState(), "Opened");
    EXPECT_EQ(x(), 11);
}

TEST_F(AnimAnimator, ConditionRulesMoveOnlyIntoAnotherState) {
    animator->AddRule({"Step1", {C::IntEquals("Level", 1)}});
    // The third field limits a rule to one source state; the two rules without it are not tied to
    // where the animator is.
    animator->AddRule({"Step2", {C::FloatGreater("Fill", 0.5f)}, "Step1"});
    animator->AddRule({"Step3", {C::BoolIs("Done", true)}});
    animator->SetInteger("Level", 1);
    Frames(1, 0.1f);
    EXPECT_EQ(animator->currentState(), "Step1");
    Frames(2, 0.1f);
    EXPECT_NEAR(go->transform().localPosition().y, 0.6f, 1e-4); // not restarted while it holds
    animator->SetFloat("Fill", 0.7f);
    Frames(1, 0.1f);
    EXPECT_EQ(animator->currentState(), "Step2"); // allowed from Step1
    // Level goes back to 0 because the Step1 rule names no source state and would still hold in
    // Step2.
    animator->SetInteger("Level", 0);
    animator->SetBool("Done", true);
    Frames(1, 0.1f);
    EXPECT_EQ(animator->currentState(), "Step3");
    Frames(1, 0.1f);
    EXPECT_EQ(animator->currentState(), "Step3"); // Step2's rule needs Step1
}

TEST_F(AnimAnimator, ResetTriggerCancelsAPendingTrigger) {
    animator->AddRule({"Open", {C::Trigger("Open")}});
    animator->SetTrigger("Open");
    animator->ResetTrigger("Open");
    Frames(2);
    EXPECT_EQ(animator->currentState(), "Idle");
    animator->SetTrigger("Unused"); // no rule uses it: it stays set
    Frames(2);
    EXPECT_TRUE(animator->GetTrigger("Unused"));
}

TEST_F(AnimAnimator, AFloatCanHoldAStateAtAPointOfItsClip) {
    auto fill = std::make_shared<AnimationClip>("Fill");
    fill->Scale("", {{0, 0.0f}, {2.0f, 1.0f}});
    animator->AddState(fill);
    animator->BindTime("Fill", "CompleteLevel");
    animator->Play("Fill");
    // The bound float is a fraction of the clip, not seconds: 0.25 of 2 s is the 0.5 s point,
    // where the scale is 0.25. Ten frames do not move it on.
    animator->SetFloat("CompleteLevel", 0.25f);
    Frames(10);
    EXPECT_NEAR(go->transform().localScale().x, 0.25f, 1e-4);
    // A fraction above 1 is held at the end of the clip.
    animator->SetFloat("CompleteLevel", 3.0f);
    Frames(1);
    EXPECT_EQ(go->transform().localScale().x, 1.0f);
    EXPECT_FALSE(animator->Play("Nowhere"));
}

TEST_F(AnimAnimator, EventsOfAStateCallTheRegisteredReceivers) {
    auto sweep = std::make_shared<AnimationClip>("Sweep", true);
    sweep->Event(0.25f, "MultiEvent_2").Event(0.75f, "MultiEvent_3").SetLength(1);
    animator->AddState(sweep);
    std::vector<int> shown;
    animator->RegisterEvent("MultiEvent_2", [&] { shown.push_back(2); });
    animator->RegisterEvent("MultiEvent_3", [&] { shown.push_back(3); });
    animator->Play("Sweep");
    // Two seconds are two passes of the 1 s loop, so each event is crossed twice, at 0.25, 0.75,
    // 1.25 and 1.75 s.
    Frames(20, 0.1f);
    EXPECT_EQ(shown, (std::vector<int>{2, 3, 2, 3}));
    animator->SetEnabled(false); // stopping the scroller
    Frames(20, 0.1f);
    EXPECT_EQ(shown.size(), 4u);
}

} // namespace
} // namespace anim_test
