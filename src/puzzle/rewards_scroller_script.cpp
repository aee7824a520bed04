/*
 * Keeps the reward multiplier in step with the scroller animation. Awake registers the four
 * events, each event stores and displays its value through ShowValue, and disabling the animator
 * on claim leaves the last value in MultiValue.
 */
#include "puzzle/rewards_scroller_script.hpp"

#include <string>

#include "engine/anim/animation.hpp"
#include "engine/core/game_object.hpp"

namespace game {
using namespace engine;

void RewardsScrollerScript::Awake() {
    if (!ScrollerAnimator) return;
    ScrollerAnimator->RegisterEvent(
        "MultiEvent_2", [this] { MultiEvent_2(); }, this);
    ScrollerAnimator->RegisterEvent(
        "MultiEvent_3", [this] { MultiEvent_3(); }, this);
    ScrollerAnimator->RegisterEvent(
        "MultiEvent_4", [this] { MultiEvent_4(); }, this);
    ScrollerAnimator->RegisterEvent(
        "MultiEvent_5", [this] { MultiEvent_5(); }, this);
}

void RewardsScrollerScript::ShowValue(int MultiValueX) {
    MultiValue = MultiValueX;
    if (MultiValueText) MultiValueText->text = "Reward " + std::to_string(MultiValue) + "X";
}

void RewardsScrollerScript::OnBtnGiveRewardShow(Button* ClaimBtnUsed) {
    if (ScrollerAnimator) ScrollerAnimator->SetEnabled(false);
    // The scroller is already stopped by now, so a null button still freezes the multiplier.
    if (!ClaimBtnUsed) return;
    ClaimBtnUsed->interactable = false;
    if (auto* anim = ClaimBtnUsed->gameObject().GetComponent<Animation>()) anim->SetEnabled(false);
    // Reset after the animation is off, so the button does not stay at a scale the animation left.
    ClaimBtnUsed->transform().SetLocalScale({1, 1, 1});
}

} // namespace game
