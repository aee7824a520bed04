#pragma once
#include "engine/anim/animator.hpp"
#include "engine/core/component.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"

namespace game {

/// The multiplier scroller of the win screen: its animator sweeps a marker across the
/// multipliers and the animation's events set the multiplier in force.
class RewardsScrollerScript : public engine::Component {
public:
    int MultiValue = 1;
    engine::Ref<engine::Text> MultiValueText;
    engine::Ref<engine::Animator> ScrollerAnimator;

    /// Makes the scroller animation's events MultiEvent_2 … MultiEvent_5 reach this script.
    void Awake() override;

    void MultiEvent_2() { ShowValue(2); }
    void MultiEvent_3() { ShowValue(3); }
    void MultiEvent_4() { ShowValue(4); }
    void MultiEvent_5() { ShowValue(5); }
    void ShowValue(int MultiValueX);
    /// Freezes the multiplier shown now and retires the claim button.
    void OnBtnGiveRewardShow(engine::Button* ClaimBtnUsed);
};

} // namespace game
