/*
 * Handles press, drag and release on a three-connect button and redraws the button and its two
 * lines every frame. A press with an empty hand goes to Select; a press or a drag onto another
 * button goes to LinkFromHand, which works out the sides and has the button in hand run
 * CallToCreatePair. A link is stored on both of its buttons, on opposite sides, so the pairing
 * methods change the two ends together. The hand and the pending target live in the shared
 * TouchInputManager, and Update turns the stored flags into colours and lines.
 */
#include "puzzle/styles/emoji_button_3connect_data.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/pointer_event_data.hpp"
#include "puzzle/emoji_button_spawner_manager.hpp"
#include "puzzle/gameplay_manager.hpp"
#include "puzzle/touch_input_manager.hpp"
#include "shell/vibration_manager.hpp"

namespace game {
using namespace engine;

namespace {
constexpr float kPopSeconds = 0.22f;
constexpr const char* kInvalidSide = " This Is Invalid Code Area, How Is This Reached ??";

// Falls back to one default-built manager, kept for the life of the program, so callers get a
// valid reference even with no instance in the scene.
const TouchInputManager& Colours() {
    static const TouchInputManager* defaults = new TouchInputManager();
    auto tim = TouchInputManager::instance;
    return tim ? *tim : *defaults;
}

void TurnOffTutorials() {
    if (auto spawner = EmojiButtonSpawnerManager::instance) spawner->TurnOffAllTutorials();
}
} // namespace

EmojiButton3ConnectData::EmojiButton3ConnectData() { HandlePointer(PointerDown | PointerEnter | PointerUp | PointerDrag); }

// Runs on the button in hand, with `side` being its own side of the new link; the target uses the
// opposite one. Without a target nothing changes.
void EmojiButton3ConnectData::CallToCreatePair(EmojiButtonSide side) {
    if (side != EmojiButtonSide::LeftSide && side != EmojiButtonSide::RightSide) {
        Log::Info(kInvalidSide);
        return;
    }
    const EmojiButtonSide other = side == EmojiButtonSide::LeftSide ? EmojiButtonSide::RightSide : EmojiButtonSide::LeftSide;
    auto tim = TouchInputManager::instance;
    EmojiButton3ConnectData* target = tim ? tim->SelectedEmojiButtonToConnectTo3Connect.get() : nullptr;
    if (!target) return;
    // Old links go before new ones are stored, on both buttons. If this side led to X and the
    // target's side led to Y, both links are dropped and PairsLeftToMake rises by 2 before
    // NewPairMade is told of the one new link. Linking the same two again raises it by 1 only,
    // because the first removal already empties the target's end.
    RemoveMyPair(side);
    CreatePair(target, side);
    target->RemoveMyPair(other);
    target->CreatePair(this, other);
    if (auto gm = GameplayManager::instance) gm->NewPairMade();
    GenratePairingSound(side);
}

// Drops the link on one side from both ends; a side without a partner is left as it is.
void EmojiButton3ConnectData::RemoveMyPair(EmojiButtonSide side) {
    if (side == EmojiButtonSide::MidOf3Connect) {
        Log::Info(kInvalidSide);
        return;
    }
    const bool left = side == EmojiButtonSide::LeftSide;
    Ref<EmojiButton3ConnectData>& to = left ? IsPairedToLeft : IsPairedToRight;
    EmojiButton3ConnectData* partner = to.get();
    if (!partner) return;
    // The partner holds this link on its opposite side.
    if (left) partner->IsPairedRight = false, partner->IsPairedToRight = nullptr, partner->IsWrongRight = false;
    else partner->IsPairedLeft = false, partner->IsPairedToLeft = nullptr, partner->IsWrongLeft = false;
    if (left) IsPairedLeft = false, IsWrongLeft = false;
    else IsPairedRight = false, IsWrongRight = false;
    to = nullptr;
    // Counted once for each link, not for each end: the partner's fields were cleared directly
    // above, without a second call that would add another 1.
    if (auto gm = GameplayManager::instance) gm->PairsLeftToMake += 1;
}

// Stores only this button's end of the link, so the caller must make the matching call on the
// other button with the opposite side.
void EmojiButton3ConnectData::CreatePair(EmojiButton3ConnectData* PairTo, EmojiButtonSide side) {
    if (side == EmojiButtonSide::MidOf3Connect) {
        Log::Info(kInvalidSide);
        return;
    }
    if (side == EmojiButtonSide::LeftSide) IsPairedToLeft = PairTo, IsConnectedLeft = false, IsPairedLeft = true;
    else IsPairedToRight = PairTo, IsConnectedRight = false, IsPairedRight = true;
    // A pop already running is not started over.
    if (!IsAnimationPlaying()) PlayAnimation();
}

// Judges the link by comparing ids, so it must run after CreatePair has stored the partner; an
// empty side would sound and vibrate as wrong.
void EmojiButton3ConnectData::GenratePairingSound(EmojiButtonSide side) {
    if (side == EmojiButtonSide::MidOf3Connect) {
        Log::Info(kInvalidSide);
        return;
    }
    EmojiButton3ConnectData* partner = (side == EmojiButtonSide::LeftSide ? IsPairedToLeft : IsPairedToRight).get();
    const bool right = partner && partner->myId == myId;
    auto& clips = right ? CorrectPairedSounds : WrongPairedSounds;
    if (myAudioSource && !clips.empty())
        if (auto& clip = clips[size_t(Random::Range(0, int(clips.size())))]) myAudioSource->PlayOneShot(clip);
    if (auto v = VibrationManager::instance) {
        if (right) v->VibrateOnCorrectConnect();
        else v->VibrateOnWrongConnect();
    }
}

// Uses the TouchInputManager without a check, as LinkFromHand does, so callers must first make
// sure that an instance exists.
void EmojiButton3ConnectData::Select() {
    auto tim = TouchInputManager::instance;
    IsSelected = true;
    tim->SelectEmojiButton3Connect(this);
    PlayAnimation();
    tim->HoldCheckValue = 0;
    tim->IsInHold = true;
    tim->GameAreaCanBeUsed = false;
}

void EmojiButton3ConnectData::LinkFromHand() {
    auto tim = TouchInputManager::instance;
    EmojiButton3ConnectData* a = tim->SelectedEmojiButton3Connect.get();
    // Nothing to link with an empty hand, with this button itself in hand, or while another target
    // is still pending.
    if (!a || IsSelected || tim->SelectedEmojiButtonToConnectTo3Connect) return;
    const EmojiButtonSide mine = mySide, hand = a->mySide;
    using S = EmojiButtonSide;
    auto link = [&](bool myLeft, S handSide) {
        (myLeft ? IsConnectedLeft : IsConnectedRight) = true;
        // CallToCreatePair reads its target from the TouchInputManager, so this button has to be
        // registered there before the hand's button makes the call.
        tim->SelectEmojiToConnectTo3Connect(this);
        a->RemoveSelected();
        a->CallToCreatePair(handSide);
    };
    // Links join the middle column to an outer one only. With a left button in hand and this one
    // in the middle, the hand links on its right side and this button on its left. Left to right,
    // or two buttons of one column, match no branch and leave the hand as it was.
    if (mine == S::MidOf3Connect && (hand == S::LeftSide || hand == S::RightSide)) {
        link(hand == S::LeftSide, hand == S::LeftSide ? S::RightSide : S::LeftSide);
        // The middle emoji becomes the one in hand, so one drag can go on to the far column.
        tim->HoldCheckValue = 0;
        tim->GameAreaCanBeUsed = false;
        // The hand is cleared before Select, because Select registers this button as the new one
        // in hand.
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
    // IsSelected was false at the check above, so being set now means LinkFromHand made the link
    // and took this middle button in hand.
    if (toMiddle && IsSelected) TurnOffTutorials();
}

void EmojiButton3ConnectData::OnPointerUp(PointerEventData&) {
    if (auto tim = TouchInputManager::instance) tim->IsInHold = false;
}

// Only sides without a link follow the finger; ChangeLineRendererPositions draws the loose line to
// the point moved here.
void EmojiButton3ConnectData::OnDrag(PointerEventData& e) {
    if (!IsSelected) return;
    if (!IsPairedLeft && myLineFollowPointLeft) myLineFollowPointLeft->transform().SetPosition({e.position.x, e.position.y, 0});
    if (!IsPairedRight && myLineFollowPointRight) myLineFollowPointRight->transform().SetPosition({e.position.x, e.position.y, 0});
}

// Later tests overwrite earlier ones, so a paired button that is also in hand shows the selected
// colour. The wrong colour needs both sides wrong; a single wrong side shows only on its line.
void EmojiButton3ConnectData::ChangeState() {
    const TouchInputManager& c = Colours();
    myBaseColor = c.EmojiButtonNormalColor;
    Color backdrop = c.EmojiButtonNormalColor;
    if (IsPairedLeft || IsPairedRight) myBaseColor = c.EmojiButtonPairedColor, backdrop = c.EmojiButtonShowBaseNormalColor;
    if (IsSelected) myBaseColor = c.EmojiButtonSelectedColor, backdrop = c.EmojiButtonShowBaseNormalColor;
    if (IsConnectedLeft && IsConnectedRight) myBaseColor = c.EmojiButtonConnectedColor, backdrop = c.EmojiButtonShowBaseNormalColor;
    if (IsWrongLeft && IsWrongRight) myBaseColor = c.EmojiButtonWrongConnectedColor, backdrop = c.EmojiButtonShowBaseNormalColor;
    if (myShowImageBase) myShowImageBase->color = backdrop;
    if (myBaseImage) myBaseImage->color = myBaseColor;
}

void EmojiButton3ConnectData::ChangeLineRendererSize() {
    for (auto* line : {myLineRendererLeft.get(), myLineRendererRight.get()})
        if (line) line->widthMultiplier = myLineRendererWidthMultiplier;
}

void EmojiButton3ConnectData::ChangeLineRendererPositions() {
    const TouchInputManager& c = Colours();
    struct SideView {
        GameObject* follow;
        LineRenderer* line;
        bool paired, wrong;
        EmojiButton3ConnectData* partner;
    } sides[] = {{myLineFollowPointLeft.get(), myLineRendererLeft.get(), IsPairedLeft, IsWrongLeft, IsPairedToLeft.get()},
                 {myLineFollowPointRight.get(), myLineRendererRight.get(), IsPairedRight, IsWrongRight, IsPairedToRight.get()}};
    for (auto& s : sides) {
        if (s.follow) {
            // Back to the button's centre while idle, so the next loose line starts with no length
            // instead of at the last drag's end.
            if (!IsSelected && !s.paired) s.follow->transform().SetLocalPosition({0, 0, 0});
            s.follow->SetActive(IsSelected && !s.paired);
        }
        if (!s.line) continue;
        s.line->gameObject().SetActive(IsSelected || s.paired);
        // A loose line is drawn in local space, from the button's centre to the follow point,
        // whose position is local as well.
        if (IsSelected && !s.paired) {
            s.line->useWorldSpace = false;
            s.line->SetPosition(0, {0, 0, 0});
            Vector3 f = s.follow ? s.follow->transform().localPosition() : Vector3{};
            s.line->SetPosition(1, {f.x, f.y, 0});
            s.line->startColor = s.line->endColor = c.EmojiButtonSelectedColor;
        }
        // A finished link is drawn in world space, since its far end is another button's position.
        // Both buttons hold the link, so each draws it with its own line.
        if (s.paired && s.partner) {
            s.line->useWorldSpace = true;
            s.line->SetPosition(0, transform().position());
            s.line->SetPosition(1, s.partner->transform().position());
            s.line->startColor = s.line->endColor = c.EmojiButtonPairedColor;
        }
        // Comes last so that it replaces the paired or selected colour set above.
        if (s.wrong) s.line->startColor = s.line->endColor = c.EmojiButtonWrongConnectedColor;
    }
}

void EmojiButton3ConnectData::Update() {
    ChangeState();
    ChangeLineRendererSize();
    ChangeLineRendererPositions();
    // A negative m_popTime means no pop is running. The half sine lifts the scale from 1 to 1.18
    // at 0.11 seconds and brings it back to 1 at 0.22, where the timer is reset to -1.
    if (m_popTime >= 0 && myShowImage) {
        m_popTime += Time::deltaTime;
        float t = std::min(1.0f, m_popTime / kPopSeconds);
        float s = 1.0f + 0.18f * std::sin(t * Mathf::PI);
        myShowImage->transform().SetLocalScale({s, s, 1});
        if (t >= 1) m_popTime = -1;
    }
}

} // namespace game
