#pragma once
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/render/line_renderer.hpp"
#include "puzzle/emoji_button_base.hpp"

namespace game {

/// An emoji button of a chain board (three-connect, challenges): a link on its left and one on
/// its right, each with its own line and the free end that follows the pointer while the button
/// is in hand. `Self` is the board's button type, the type of the partners.
template <class Self> class TwoSidedEmojiButton : public EmojiButtonBase {
public:
    engine::Ref<engine::GameObject> myLineFollowPointLeft, myLineFollowPointRight;
    engine::Ref<engine::LineRenderer> myLineRendererLeft, myLineRendererRight;
    bool IsWrongLeft = false, IsConnectedLeft = false, IsPairedLeft = false;
    engine::Ref<Self> IsPairedToLeft;
    bool IsWrongRight = false, IsConnectedRight = false, IsPairedRight = false;
    engine::Ref<Self> IsPairedToRight;
    /// Shown on the side of a link the check found wrong, so that red is not the only sign of it.
    engine::Ref<engine::GameObject> WrongMarkLeft, WrongMarkRight;

    /// Moves the free ends of this button's unlinked sides to a screen point (y up).
    void FollowPointer(engine::Vector2 p) {
        if (!IsPairedLeft && myLineFollowPointLeft) myLineFollowPointLeft->transform().SetPosition({p.x, p.y, 0});
        if (!IsPairedRight && myLineFollowPointRight) myLineFollowPointRight->transform().SetPosition({p.x, p.y, 0});
    }
    void ChangeLineRendererSize() {
        for (engine::LineRenderer* line : {myLineRendererLeft.get(), myLineRendererRight.get()})
            if (line) line->widthMultiplier = myLineRendererWidthMultiplier;
    }
    /// Whether the left link reaches a button of this one's chain; a wrong or missing link is
    /// marked wrong on both its ends.
    bool JudgeLeftLink() { return Judge(IsPairedToLeft.get(), IsWrongLeft, &Self::IsWrongRight); }
    bool JudgeRightLink() { return Judge(IsPairedToRight.get(), IsWrongRight, &Self::IsWrongLeft); }

protected:
    /// A side is linked once both of its links are made; wrong once both are wrong.
    void PaintLinks(const EmojiButtonColours& c) {
        PaintState(c, IsPairedLeft || IsPairedRight, IsConnectedLeft && IsConnectedRight, IsWrongLeft && IsWrongRight);
        ShowMark(WrongMarkLeft, IsWrongLeft);
        ShowMark(WrongMarkRight, IsWrongRight);
        ShowStateMarks(IsPairedLeft || IsPairedRight, IsWrongLeft || IsWrongRight);
    }
    /// Draws each side's line: to the pointer while in hand and unlinked, to the partner once
    /// linked. `linkNeedsPartner`: a side counts as linked only while its partner lives (else its
    /// link flag alone).
    void DrawLinks(const EmojiButtonColours& c, bool linkNeedsPartner) {
        struct SideView {
            engine::GameObject* follow;
            engine::LineRenderer* line;
            bool paired, wrong;
            Self* partner;
        } sides[] = {{myLineFollowPointLeft.get(), myLineRendererLeft.get(), IsPairedLeft, IsWrongLeft, IsPairedToLeft.get()},
                     {myLineFollowPointRight.get(), myLineRendererRight.get(), IsPairedRight, IsWrongRight,
                      IsPairedToRight.get()}};
        for (SideView& s : sides) {
            const bool linked = s.paired && (s.partner || !linkNeedsPartner);
            if (s.follow) {
                if (!IsSelected && !linked) s.follow->transform().SetLocalPosition({0, 0, 0});
                s.follow->SetActive(IsSelected && !linked);
            }
            if (!s.line) continue;
            s.line->gameObject().SetActive(IsSelected || linked);
            if (IsSelected && !linked) {
                s.line->useWorldSpace = false;
                s.line->SetPosition(0, {0, 0, 0});
                engine::Vector3 f = s.follow ? s.follow->transform().localPosition() : engine::Vector3{};
                s.line->SetPosition(1, {f.x, f.y, 0});
                s.line->startColor = s.line->endColor = c.EmojiButtonSelectedColor;
            }
            if (linked && s.partner) {
                s.line->useWorldSpace = true;
                s.line->SetPosition(0, transform().position());
                s.line->SetPosition(1, s.partner->transform().position());
                s.line->startColor = s.line->endColor = c.EmojiButtonPairedColor;
            }
            if (s.wrong) s.line->startColor = s.line->endColor = c.EmojiButtonWrongConnectedColor;
        }
    }

private:
    bool Judge(Self* partner, bool& myWrong, bool TwoSidedEmojiButton::*partnerWrong) {
        if (partner && partner->myId == myId) return true;
        myWrong = true;
        if (partner) partner->*partnerWrong = true;
        return false;
    }
};

} // namespace game
