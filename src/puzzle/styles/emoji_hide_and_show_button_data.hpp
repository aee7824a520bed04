#pragma once
#include "engine/anim/animator.hpp"
#include "engine/core/component.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"

namespace game {

/// One face-down card of the memory board: tapped, it turns face up and joins the attempt;
/// matched, it leaves the board; otherwise it turns face down again.
class EmojiHideAndShowButtonData : public engine::Component {
public:
    engine::Ref<engine::Button> myButton;
    engine::Ref<engine::Image> myShowImage; ///< the card face
    /// Triggers "ShowImage", "HideImage" and "TurnOff".
    engine::Ref<engine::Animator> myAnimator;
    int myId = -1;
    bool IsUsed = false;
    bool IsInShowMode = false;

    void Start() override;

    void OnMyButtonClicked();
    /// Face up (true) or down after `DelayTime` seconds; 0 means the next frame.
    void ChangeMyShowState(bool Value, float DelayTime);
    void ChangeToShowMyImage_Process();
    void ChangeToHideMyImage_Process();
    /// Marks the card matched and removes it `DelayTime` seconds later.
    void TurnOff(float DelayTime);
    void TurnOff_Process();

private:
    bool m_bound = false;
};

} // namespace game
