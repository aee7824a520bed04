#pragma once
#include "engine/anim/animation.hpp"
#include "puzzle/pointer_link_target.hpp"
#include "puzzle/two_sided_emoji_button.hpp"

namespace game {

/// One emoji of a challenge board. It sits in column `mySide` and links only to buttons of the
/// columns beside it: its left partner is in column mySide − 1, its right one in mySide + 1.
/// A link to a middle-column button hands that button to the player, so a whole chain can be
/// drawn in one drag.
class EmojiButton5ConnectData : public TwoSidedEmojiButton<EmojiButton5ConnectData> {
public:
    EmojiButton5ConnectData();

    int mySide = 0;
    bool IsEdge = false; ///< first or last column of its board
    engine::Ref<engine::Animation> myAnimaton;
    /// A dragging pointer links only within this share of the button's half size from its
    /// centre; the board sets it so that a straight drag to any row of the next column passes
    /// that column's other buttons by.
    float PointerEnterRadius = 0.9f;

    /// Links the button in hand (this one) to the touch state's target in column `ToConnectSide`.
    void CallToCreatePair(int ToConnectSide);
    /// Breaks the link on the side facing column `ToConnectSide`, if there is one.
    void RemoveMyPair(int ToConnectSide);
    void CreatePair(EmojiButton5ConnectData* PairTo, int ToConnectSide);
    void GenratePairingSound(int ToConnectSide);

    void ChangeState();
    void ChangeLineRendererPositions();

    void Update() override;
    void OnPointerDown(engine::PointerEventData&) override;
    void OnPointerEnter(engine::PointerEventData&) override;
    void OnPointerExit(engine::PointerEventData&) override;
    void OnPointerUp(engine::PointerEventData&) override;
    void OnDrag(engine::PointerEventData&) override;

private:
    /// A press or a drag reaching this button: links the button in hand to it, or takes it in hand.
    void Reach(bool pressed);
    void TakeInHand(bool byStroke);
    void PlayAnimation();
    PointerLinkTarget m_pointerTarget;
};

} // namespace game
