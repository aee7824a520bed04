/*
 * Links emojis across three columns, where a left or right button joins only the middle one. A
 * press puts a button in the hand held by TouchInputManager; pressing or dragging onto another
 * runs LinkFromHand, which names that button as the target and lets the one in hand make the pair.
 * Each link is stored at both ends on opposite sides, so the pairing methods change both buttons
 * together. Update then redraws from these fields each frame.
 */
#include "puzzle/styles/emoji_button_3connect_data.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/ui/pointer_event_data.hpp"
#include "puzzle/emoji_button_spawner_manager.hpp"
#include "puzzle/gameplay_manager.hpp"
#include "puzzle/touch_input_manager.hpp"

namespace game {
using namespace engine;

namespace {
constexpr const char* kInvalidSide = " This Is Invalid Code Area, How Is This Reached ??";

const EmojiButtonColours& Colours() { return EmojiButtonColours::Of<TouchInputManager>(); }

void TurnOffTutorials() {
    if (auto spawner = EmojiButtonSpawnerManager::instance) spawner->TurnOffAllTutorials();
}
} // namespace

EmojiButton3ConnectData::EmojiButton3ConnectData() { HandlePointer(PointerDown | PointerEnter | PointerUp | PointerDrag); }

// Runs on the button in hand, with the side its link leaves from. Old links on both ends go first,
// since RemoveMyPair called after CreatePair would tear down the new link. If the two were already
// joined, the first removal clears both ends and the second finds nothing to do.
void EmojiButton3ConnectData::CallToCreatePair(EmojiButtonSide side) {
    if (side != EmojiButtonSide::LeftSide && side != EmojiButtonSide::RightSide) {
        Log::Info(kInvalidSide);
        return;
    }
    const EmojiButtonSide other = side == EmojiButtonSide::LeftSide ? EmojiButtonSide::RightSide : EmojiButtonSide::LeftSide;
    auto tim = TouchInputManager::instance;
    EmojiButton3ConnectData* target = tim ? tim->SelectedEmojiButtonToConnectTo3Connect.get() : nullptr;
    if (!target) return;
    RemoveMyPair(side);
    CreatePair(target, side);
    target->RemoveMyPair(other);
    target->CreatePair(this, other);
    if (auto gm = GameplayManager::instance) gm->NewPairMade();
    GenratePairingSound(side);
}

void EmojiButton3ConnectData::RemoveMyPair(EmojiButtonSide side) {
    if (side == EmojiButtonSide::MidOf3Connect) {
        Log::Info(kInvalidSide);
        return;
    }
    const bool left = side == EmojiButtonSide::LeftSide;
    Ref<EmojiButton3ConnectData>& to = left ? IsPairedToLeft : IsPairedToRight;
    EmojiButton3ConnectData* partner = to.get();
    // With no link on this side nothing is counted, so PairsLeftToMake rises by exactly one for
    // each link removed.
    if (!partner) return;
    // The partner holds this link on its opposite side.
    if (left) partner->IsPairedRight = false, partner->IsPairedToRight = nullptr, partner->IsWrongRight = false;
    else partner->IsPairedLeft = false, partner->IsPairedToLeft = nullptr, partner->IsWrongLeft = false;
    if (left) IsPairedLeft = false, IsWrongLeft = false;
    else IsPairedRight = false, IsWrongRight = false;
    to = nullptr;
    if (auto gm = GameplayManager::instance) gm->PairsLeftToMake += 1;
}

void EmojiButton3ConnectData::CreatePair(EmojiButton3ConnectData* PairTo, EmojiButtonSide side) {
    if (side == EmojiButtonSide::MidOf3Connect) {
        Log::Info(kInvalidSide);
        return;
    }
    // Ends the connecting state that LinkFromHand set on the target, now that the pair itself is
    // recorded.
    if (side == EmojiButtonSide::LeftSide) IsPairedToLeft = PairTo, IsConnectedLeft = false, IsPairedLeft = true;
    else IsPairedToRight = PairTo, IsConnectedRight = false, IsPairedRight = true;
    if (!IsAnimationPlaying()) PlayAnimation();
}

void EmojiButton3ConnectData::GenratePairingSound(EmojiButtonSide side) {
    if (side == EmojiButtonSide::MidOf3Connect) {
        Log::Info(kInvalidSide);
        return;
    }
    // Has to run after CreatePair, as it reads the partner stored there. Equal ids make the right
    // sound, and no partner counts as a mismatch.
    EmojiButton3ConnectData* partner = (side == EmojiButtonSide::LeftSide ? IsPairedToLeft : IsPairedToRight).get();
    PlayPairingSound(partner && partner->myId == myId);
}

// Uses the TouchInputManager without a test, so callers check the instance first; the same holds
// for LinkFromHand.
void EmojiButton3ConnectData::Select() {
    auto tim = TouchInputManager::instance;
    IsSelected = true;
    tim->SelectEmojiButton3Connect(this);
    PlayAnimation();
    tim->SetIsInHold(true);
}

void EmojiButton3ConnectData::LinkFromHand() {
    auto tim = TouchInputManager::instance;
    EmojiButton3ConnectData* a = tim->SelectedEmojiButton3Connect.get();
    if (!a || IsSelected || tim->SelectedEmojiButtonToConnectTo3Connect) return;
    const EmojiButtonSide mine = mySide, hand = a->mySide;
    using S = EmojiButtonSide;
    // The target must be registered before CallToCreatePair, which reads it back from the
    // TouchInputManager. The arguments name this button's side and the hand's side, and they are
    // opposite: a left emoji dragged to the middle uses its own right side and the middle's left.
    // Pairs that fit no branch below, such as left to right, change nothing and the hand keeps its
    // button.
    auto link = [&](bool myLeft, S handSide) {
        (myLeft ? IsConnectedLeft : IsConnectedRight) = true;
        tim->SelectEmojiToConnectTo3Connect(this);
        a->RemoveSelected();
        a->CallToCreatePair(handSide);
    };
    if (mine == S::MidOf3Connect && (hand == S::LeftSide || hand == S::RightSide)) {
        link(hand == S::LeftSide, hand == S::LeftSide ? S::RightSide : S::LeftSide);
        // The middle emoji becomes the one in hand, so one drag can go on to the far column.
        tim->HoldCheckValue = 0;
        tim->GameAreaCanBeUsed = false;
        // The old hand is cleared first, so that Select can fill it with this button.
        tim->ClearTouchHand();
        Select();
    } else if (hand == S::MidOf3Connect && mine == S::RightSide) {
        link(true, S::RightSide);
    } else if (hand == S::MidOf3Connect && mine == S::LeftSide) {
        link(false, S::LeftSide);
    }
}

void EmojiButton3ConnectData::OnPointerDown(PointerEventData&) {
    auto tim = TouchInputManager::instance;
    if (!tim) return;
    if (!tim->HasSelectedEmojiButton3Connect) Select();
    else LinkFromHand();
    TurnOffTutorials();
}

void EmojiButton3ConnectData::OnPointerEnter(PointerEventData& e) {
    auto tim = TouchInputManager::instance;
    // Only a pressed pointer drags a link; a mouse passing over with no button held does not.
    if (!tim || !e.pressed || IsSelected || !tim->HasSelectedEmojiButton3Connect || tim->SelectedEmojiButtonToConnectTo3Connect) return;
    const bool toMiddle = mySide == EmojiButtonSide::MidOf3Connect;
    LinkFromHand();
    // This button was not selected on entry, so being selected now means the middle one took the
    // link and became the hand.
    if (toMiddle && IsSelected) TurnOffTutorials();
}

// Ends only the hold and leaves the selection, so a link can also be made with two separate taps.
void EmojiButton3ConnectData::OnPointerUp(PointerEventData&) {
    if (auto tim = TouchInputManager::instance) tim->IsInHold = false;
}

void EmojiButton3ConnectData::OnDrag(PointerEventData& e) {
    if (IsSelected) FollowPointer(e.position);
}

void EmojiButton3ConnectData::ChangeState() { PaintLinks(Colours()); }

// On this board a side counts as linked by its flag alone, its partner gone or not.
void EmojiButton3ConnectData::ChangeLineRendererPositions() { DrawLinks(Colours(), false); }

void EmojiButton3ConnectData::Update() {
    ChangeState();
    ChangeLineRendererSize();
    ChangeLineRendererPositions();
    StepPop();
}

} // namespace game
