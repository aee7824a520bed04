#pragma once
#include "engine/render/line_renderer.hpp"
#include "puzzle/emoji_button_base.hpp"
#include "puzzle/emoji_button_side.hpp"
#include "puzzle/pointer_link_target.hpp"

namespace game {

/// One emoji button of a normal level: selection, linking and unlinking by press, enter and
/// drag, its state colours and its link line.
class EmojiButtonData : public EmojiButtonBase {
public:
    EmojiButtonData();

    EmojiButtonSide mySide = EmojiButtonSide::LeftSide;
    engine::Ref<engine::GameObject> myLineFollowPoint;
    engine::Ref<engine::LineRenderer> myLineRenderer;
    /// Shown while the button is in a wrong link, so that red is not the only sign of it.
    engine::Ref<engine::GameObject> WrongMark;
    /// A pointer dragged onto the button links only within this share of its half size from the
    /// centre, so a straight drag across the board reaches only the button it aims at.
    float PointerEnterRadius = 0.9f;

    bool IsConnected = false;
    bool IsWrong = false;
    bool IsPaired = false;
    engine::Ref<EmojiButtonData> IsPairedTo;

    void RemoveMyPair();
    void CreatePair(EmojiButtonData* PairTo);
    void CallToCreatePair();
    void GenratePairingSound();
    /// Plays the short press/link animation (a quick pop of the picture).
    void PlayAnimation() { StartPop(); }
    bool IsAnimationPlaying() const { return Popping(); }

    void ChangeState();
    void ChangeLineRendererSize();
    void ChangeLineRendererPositions();

    void Update() override;
    void OnPointerDown(engine::PointerEventData&) override;
    void OnPointerEnter(engine::PointerEventData&) override;
    void OnPointerExit(engine::PointerEventData&) override;
    void OnPointerUp(engine::PointerEventData&) override;
    void OnDrag(engine::PointerEventData& eventData) override;

private:
    void LinkWithHandTo();
    /// A dragging pointer reached this button: links it with the button in hand.
    void LinkByPointer();
    PointerLinkTarget m_pointerTarget;
};

} // namespace game
