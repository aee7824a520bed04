#include "puzzle/emoji_button_data.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/pointer_event_data.hpp"
#include "puzzle/gameplay_manager.hpp"
#include "puzzle/touch_input_manager.hpp"

namespace game {
using namespace engine;

namespace {
constexpr float kLiftInHand = 12; // layout units

// The scene's touch state holds the state colours; without one the defaults apply. The default
// is made once, not every frame for every button.
const EmojiButtonColours& Colours() { return EmojiButtonColours::Of<TouchInputManager>(); }
} // namespace

EmojiButtonData::EmojiButtonData() {
    // The flags match the five pointer handlers this class overrides.
    HandlePointer(PointerDown | PointerEnter | PointerExit | PointerUp | PointerDrag);
}

// Breaks the link at both ends and raises the count of missing pairs by one. An unlinked tile
// returns at once, so repeated calls do not raise the count again.
void EmojiButtonData::RemoveMyPair() {
    if (!IsPaired) return;
    if (EmojiButtonData* partner = IsPairedTo.get()) {
        // The partner's fields are cleared directly; calling its own RemoveMyPair would count the
        // same broken link twice.
        partner->IsPairedTo = nullptr;
        partner->IsPaired = false;
    }
    IsPairedTo = nullptr;
    IsPaired = false;
    if (auto gm = GameplayManager::instance) gm->PairsLeftToMake += 1;
}

// Sets this end only, so the caller must do the same on the other tile. A null partner leaves the
// tile unpaired.
void EmojiButtonData::CreatePair(EmojiButtonData* PairTo) {
    IsPairedTo = PairTo;
    IsPaired = PairTo != nullptr;
    IsConnected = false;
    if (!IsAnimationPlaying()) PlayAnimation();
}

// Runs on the tile that was in hand, and takes its target from the touch state.
void EmojiButtonData::CallToCreatePair() {
    auto tim = TouchInputManager::instance;
    EmojiButtonData* b = tim ? tim->SelectedEmojiButtonToConnectTo.get() : nullptr;
    if (!b) return;
    CreatePair(b);
    // The target's old link must go before the new one is written. If b was linked to c, this
    // frees c and adds one to the pairs left; after CreatePair(this), b would no longer know c,
    // and c would still point at b.
    b->RemoveMyPair();
    b->CreatePair(this);
    if (auto gm = GameplayManager::instance) gm->NewPairMade();
    GenratePairingSound();
}

void EmojiButtonData::GenratePairingSound() {
    EmojiButtonData* partner = IsPairedTo.get();
    PlayPairingSound(partner && partner->myId == myId);
}

// Runs on the target tile, while a is the tile in hand. Both callers have already checked that the
// touch state exists and that the tiles are in different columns.
void EmojiButtonData::LinkWithHandTo() {
    auto tim = TouchInputManager::instance;
    EmojiButtonData* a = tim->SelectedEmojiButton.get();
    if (!a) return;
    IsConnected = true;
    // Must come before CallToCreatePair, which reads the target back from the touch state.
    tim->SelectEmojiToConnectTo(this);
    a->RemoveSelected();
    a->CallToCreatePair();
}

void EmojiButtonData::OnPointerDown(PointerEventData&) {
    auto tim = TouchInputManager::instance;
    if (!tim) return;
    if (!tim->HasSelectedEmojiButton) {
        IsSelected = true;
        tim->SelectEmojiButton(this);
        RemoveMyPair();
        PlayAnimation();
        tim->SetIsInHold(true);
        return;
    }
    EmojiButtonData* hand = tim->SelectedEmojiButton.get();
    if (!IsSelected && !tim->SelectedEmojiButtonToConnectTo && hand && hand->mySide != mySide) LinkWithHandTo();
}

// Applies the same conditions as a press, but with an empty hand it does nothing instead of
// picking the tile up.
void EmojiButtonData::LinkByPointer() {
    auto tim = TouchInputManager::instance;
    if (!tim || IsSelected || !tim->HasSelectedEmojiButton || tim->SelectedEmojiButtonToConnectTo) return;
    EmojiButtonData* hand = tim->SelectedEmojiButton.get();
    if (hand && hand->mySide != mySide) LinkWithHandTo();
}

void EmojiButtonData::OnPointerEnter(PointerEventData& e) {
    // Rows sit closer than a finger is wide: a drag that only grazes a neighbour's edge on its way
    // to a button further down must not link the neighbour.
    if (m_pointerTarget.Entered(gameObject(), e, PointerEnterRadius)) LinkByPointer();
}

void EmojiButtonData::OnPointerExit(PointerEventData&) { m_pointerTarget.Exited(); }

void EmojiButtonData::OnPointerUp(PointerEventData& e) {
    if (auto tim = TouchInputManager::instance) tim->IsInHold = false;
    // Let go anywhere on the other column's tile, the drag meant that tile.
    if (auto* over = PointerLinkTarget::ReleasedOver<EmojiButtonData>(e, gameObject())) over->LinkByPointer();
    // A drag that ended off any button leaves the emoji in hand; its line goes back to the button
    // rather than pointing at where the finger left.
    if (IsSelected && myLineFollowPoint) myLineFollowPoint->transform().SetLocalPosition({0, 0, 0});
}

void EmojiButtonData::OnDrag(PointerEventData& e) {
    // The pointer's position is used directly as a world position; ChangeLineRendererPositions
    // reads the point back in local coordinates.
    if (IsSelected && myLineFollowPoint) myLineFollowPoint->transform().SetPosition({e.position.x, e.position.y, 0});
}

void EmojiButtonData::ChangeState() {
    PaintState(Colours(), IsPaired, IsConnected, IsWrong);
    ShowMark(WrongMark, IsWrong);
    ShowStateMarks(IsPaired, IsWrong);
}

void EmojiButtonData::ChangeLineRendererSize() {
    if (myLineRenderer) myLineRenderer->widthMultiplier = myLineRendererWidthMultiplier;
}

void EmojiButtonData::ChangeLineRendererPositions() {
    const EmojiButtonColours& c = Colours();
    if (myLineFollowPoint) {
        if (!IsSelected) myLineFollowPoint->transform().SetLocalPosition({0, 0, 0});
        myLineFollowPoint->SetActive(IsSelected);
    }
    LineRenderer* line = myLineRenderer.get();
    if (!line) return;
    line->gameObject().SetActive(IsSelected || IsPaired);
    if (IsSelected) {
        line->useWorldSpace = false;
        line->SetPosition(0, {0, 0, 0});
        Vector3 follow = myLineFollowPoint ? myLineFollowPoint->transform().localPosition() : Vector3{};
        line->SetPosition(1, {follow.x, follow.y, 0});
        line->startColor = line->endColor = c.EmojiButtonSelectedColor;
    } else if (IsPaired && IsPairedTo) {
        line->useWorldSpace = true;
        line->SetPosition(0, transform().position());
        line->SetPosition(1, IsPairedTo->transform().position());
        line->startColor = line->endColor = c.EmojiButtonPairedColor;
    }
    if (IsWrong) line->startColor = line->endColor = c.EmojiButtonWrongConnectedColor;
}

void EmojiButtonData::Update() {
    if (m_pointerTarget.ReachedThisFrame(gameObject(), PointerEnterRadius)) LinkByPointer();
    ChangeState();
    ChangeLineRendererSize();
    ChangeLineRendererPositions();
    // The emoji in hand rises a little off its tile, so the player sees at once what they hold.
    if (myShowImage) myShowImage->transform().SetLocalPosition({0, IsSelected ? kLiftInHand : 0.0f, 0});
    StepPop();
}

} // namespace game
