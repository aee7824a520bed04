#pragma once
#include "puzzle/emoji_button_side.hpp"
#include "puzzle/two_sided_emoji_button.hpp"

namespace game {

/// One button of a three-connect board: a link on its left and one on its right side (outer
/// columns use one of them), chosen by press, enter and drag like the normal board's buttons.
class EmojiButton3ConnectData : public TwoSidedEmojiButton<EmojiButton3ConnectData> {
public:
    EmojiButton3ConnectData();

    EmojiButtonSide mySide = EmojiButtonSide::LeftSide;

    /// Links this button (in hand) on `ToConnectSide` to the hand's target.
    void CallToCreatePair(EmojiButtonSide ToConnectSide);
    void RemoveMyPair(EmojiButtonSide ToConnectSide);
    void CreatePair(EmojiButton3ConnectData* PairTo, EmojiButtonSide ToConnectSide);
    void GenratePairingSound(EmojiButtonSide ToConnectSide);
    void PlayAnimation() { StartPop(); }
    bool IsAnimationPlaying() const { return Popping(); }

    void ChangeState();
    void ChangeLineRendererPositions();

    void Update() override;
    void OnPointerDown(engine::PointerEventData&) override;
    void OnPointerEnter(engine::PointerEventData&) override;
    void OnPointerUp(engine::PointerEventData&) override;
    void OnDrag(engine::PointerEventData& eventData) override;

private:
    /// The column rule of a press or an enter with another button in hand.
    void LinkFromHand();
    /// Taking this button in hand.
    void Select();
};

} // namespace game
