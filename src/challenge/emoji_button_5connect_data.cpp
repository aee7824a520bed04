#include "challenge/emoji_button_5connect_data.hpp"

#include <cstdlib>

#include "challenge/challange_gameplay_manager.hpp"
#include "challenge/challange_touch_input_manager.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/pointer_event_data.hpp"

namespace game {
using namespace engine;

namespace {

// The scene's touch state holds the state colours; without one the defaults apply.
const EmojiButtonColours& Colours() { return EmojiButtonColours::Of<ChallangeTouchInputManager>(); }

// Clears both ends of one link: the left link of `from` is the right link of its partner. The
// manager is told once per link, not once per end.
void Unlink(EmojiButton5ConnectData& from, bool left) {
    // Fetched before the reference in `from` is cleared, since it is the only way to the other
    // end.
    EmojiButton5ConnectData* partner = (left ? from.IsPairedToLeft : from.IsPairedToRight).get();
    if (partner) {
        (left ? partner->IsPairedToRight : partner->IsPairedToLeft) = nullptr;
        (left ? partner->IsPairedRight : partner->IsPairedLeft) = false;
    }
    (left ? from.IsPairedToLeft : from.IsPairedToRight) = nullptr;
    (left ? from.IsPairedLeft : from.IsPairedRight) = false;
    if (auto gm = ChallangeGameplayManager::instance) gm->PairRemoved();
}

} // namespace

EmojiButton5ConnectData::EmojiButton5ConnectData() {
    myLineRendererWidthMultiplier = 10;
    HandlePointer(PointerDown | PointerEnter | PointerExit | PointerUp | PointerDrag);
}

// `c` is the other button's column. For a button in column 2, c = 1 breaks the left link, c = 3
// the right one, and other values do nothing.
void EmojiButton5ConnectData::RemoveMyPair(int c) {
    if (IsPairedLeft && IsPairedToLeft && c + 1 == mySide)
        Unlink(*this, true);
    else if (IsPairedRight && IsPairedToRight && c == mySide + 1)
        Unlink(*this, false);
}

// Sets this end only; the caller must do the same on the partner. An earlier link on that side has
// to be removed first, because its partner would be overwritten without being told.
void EmojiButton5ConnectData::CreatePair(EmojiButton5ConnectData* PairTo, int c) {
    if (c + 1 == mySide) {
        IsPairedToLeft = PairTo;
        IsConnectedLeft = false;
        IsPairedLeft = true;
    } else if (c == mySide + 1) {
        IsPairedToRight = PairTo;
        IsConnectedRight = false;
        IsPairedRight = true;
    } else {
        return;
    }
    if (!myAnimaton || !myAnimaton->isPlaying()) PlayAnimation();
}

// With the hand in column 1 and the target in column 2, the hand's right side and the target's
// left side are freed and then joined. If the two were already linked, the first removal clears
// both ends and the second finds nothing, so the manager hears of one removal and one new pair.
void EmojiButton5ConnectData::CallToCreatePair(int c) {
    auto tim = ChallangeTouchInputManager::instance;
    EmojiButton5ConnectData* target = tim ? tim->SelectedEmojiButtonToConnectTo5Connect.get() : nullptr;
    if (!target) return;
    // Only neighbouring columns link; anything else is not a move at all.
    if (std::abs(mySide - c) != 1) return;
    RemoveMyPair(c);
    CreatePair(target, c);
    // The target's side still names its former partner here, so this frees that button and leaves
    // the link just set on the hand alone.
    target->RemoveMyPair(mySide);
    target->CreatePair(this, mySide);
    if (auto gm = ChallangeGameplayManager::instance) gm->NewPairMade();
    GenratePairingSound(c);
}

void EmojiButton5ConnectData::GenratePairingSound(int c) {
    EmojiButton5ConnectData* partner = c + 1 == mySide   ? IsPairedToLeft.get()
                                       : c == mySide + 1 ? IsPairedToRight.get()
                                                         : nullptr;
    PlayPairingSound(partner && partner->myId == myId);
}

void EmojiButton5ConnectData::PlayAnimation() {
    if (myAnimaton) myAnimaton->Play();
}

void EmojiButton5ConnectData::TakeInHand(bool byStroke) {
    auto tim = ChallangeTouchInputManager::instance;
    IsSelected = true;
    tim->SelectEmojiButton5Connect(this);
    tim->HandReachedByStroke = byStroke;
    PlayAnimation();
    tim->SetIsInHold(true);
}

void EmojiButton5ConnectData::Reach(bool pressed) {
    auto tim = ChallangeTouchInputManager::instance;
    if (!tim) return;
    EmojiButton5ConnectData* hand =
        tim->HasSelectedEmojiButton5Connect ? tim->SelectedEmojiButton5Connect.get() : nullptr;
    if (!hand) {
        // A drag only links; it takes nothing in hand on its own.
        if (pressed) TakeInHand(false);
        return;
    }
    // Ignores the button already in hand, any arrival while a target is still set, and buttons of
    // the hand's own column, which cannot link.
    if (IsSelected || tim->SelectedEmojiButtonToConnectTo5Connect || mySide == hand->mySide) return;
    // A first- or last-column button too far from the hand to link is taken in hand, like any
    // other button too far away: the player pressed it to start a chain there, and holding on to
    // the old hand with a target set would swallow this press and the next.
    if (IsEdge && std::abs(mySide - hand->mySide) == 1) {
        (mySide == 0 ? IsConnectedRight : IsConnectedLeft) = true;
        // This button is not taken in hand afterwards: its only neighbouring column is the one
        // just linked, so the chain ends here.
        tim->SelectEmojiToConnectTo5Connect(this);
        hand->RemoveSelected();
        hand->CallToCreatePair(mySide);
        return;
    }
    // Neither test holds when the columns are further apart. From column 0 to a middle button in
    // column 2, CallToCreatePair returns without linking and this button still becomes the new
    // hand.
    if (mySide == hand->mySide + 1) IsConnectedLeft = true;
    if (hand->mySide == mySide + 1) IsConnectedRight = true;
    tim->SelectEmojiToConnectTo5Connect(this);
    hand->RemoveSelected();
    hand->CallToCreatePair(mySide);
    tim->HoldCheckValue = 0;
    tim->GameAreaCanBeUsed = false;
    // Must precede TakeInHand, which writes the new hand into the same touch state.
    tim->ClearTouchHand();
    TakeInHand(!pressed);
}

void EmojiButton5ConnectData::OnPointerDown(PointerEventData&) { Reach(true); }
void EmojiButton5ConnectData::OnPointerEnter(PointerEventData& e) {
    if (m_pointerTarget.Entered(gameObject(), e, PointerEnterRadius)) Reach(false);
}

void EmojiButton5ConnectData::OnPointerExit(PointerEventData&) { m_pointerTarget.Exited(); }

void EmojiButton5ConnectData::OnPointerUp(PointerEventData& e) {
    // Let go anywhere on a tile, the stroke meant that tile.
    if (auto* over = PointerLinkTarget::ReleasedOver<EmojiButton5ConnectData>(e, gameObject())) over->Reach(false);
    // Cleared after the release has been handled, because Reach may call TakeInHand, which sets it
    // to true again.
    if (auto tim = ChallangeTouchInputManager::instance) tim->IsInHold = false;
}

void EmojiButton5ConnectData::OnDrag(PointerEventData& e) {
    // The drag belongs to the button first pressed, but the line the player draws comes from
    // the button now in hand, which moves along the chain as the drag links it.
    auto tim = ChallangeTouchInputManager::instance;
    EmojiButton5ConnectData* hand = tim ? tim->SelectedEmojiButton5Connect.get() : nullptr;
    // After a link to an edge button the touch state may still name the old hand, but its
    // IsSelected is false, so its line no longer follows.
    if (hand && hand->IsSelected) hand->FollowPointer(e.position);
}

void EmojiButton5ConnectData::ChangeState() { PaintLinks(Colours()); }

// A side counts as linked only while its partner lives, so a line never points at a button gone.
void EmojiButton5ConnectData::ChangeLineRendererPositions() { DrawLinks(Colours(), true); }

void EmojiButton5ConnectData::Update() {
    // The pointer can enter at the rim and come within the radius later, so this is asked every
    // frame. It runs before the painting, which then shows a new link in the same frame.
    if (m_pointerTarget.ReachedThisFrame(gameObject(), PointerEnterRadius)) Reach(false);
    ChangeState();
    ChangeLineRendererSize();
    ChangeLineRendererPositions();
}

} // namespace game
