/*
 * Runs one tile of a two-column linking puzzle: a press takes a tile in hand, and a press, drag or
 * release on a tile of the other column links the two. TouchInputManager holds the tile in hand
 * and the chosen target, which all tiles share. A link is stored in both tiles, each pointing at
 * the other through IsPairedTo, and GameplayManager is told when links are made or broken. Update
 * then derives colours, line, lift and pop from the tile's flags each frame.
 */
#include "puzzle/emoji_button_data.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/pointer_event_data.hpp"
#include "puzzle/gameplay_manager.hpp"
#include "puzzle/touch_input_manager.hpp"
#include "shell/vibration_manager.hpp"

namespace game {
using namespace engine;

namespace {
constexpr float kPopSeconds = 0.22f;
constexpr float kLiftInHand = 12; // layout units

// The scene's touch state holds the state colours; without one the defaults apply. The default
// is made once, not every frame for every button.
const TouchInputManager& Colours() {
    static const TouchInputManager* defaults = new TouchInputManager();
    auto tim = TouchInputManager::instance;
    return tim ? *tim : *defaults;
}

void PlayRandom(AudioSource* source, const std::vector<std::shared_ptr<AudioClip>>& clips) {
    // An empty list has to be turned away before the draw, as it has no index to pick.
    if (!source || clips.empty()) return;
    auto& clip = clips[size_t(Random::Range(0, int(clips.size())))];
    if (clip) source->PlayOneShot(clip);
}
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
    // Equal ids make a right link, so the player hears and feels at once whether it was correct. A
    // missing partner counts as wrong.
    bool right = partner && partner->myId == myId;
    PlayRandom(myAudioSource.get(), right ? CorrectPairedSounds : WrongPairedSounds);
    if (auto v = VibrationManager::instance) {
        if (right)
            v->VibrateOnCorrectConnect();
        else
            v->VibrateOnWrongConnect();
    }
}

// Zero starts the pop and Update advances it; a negative value means that none is running.
void EmojiButtonData::PlayAnimation() { m_popTime = 0; }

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
    // With nothing in hand, the press picks this tile up and drops any link it had, so pressing a
    // linked tile is also how it is unlinked.
    if (!tim->HasSelectedEmojiButton) {
        IsSelected = true;
        tim->SelectEmojiButton(this);
        RemoveMyPair();
        PlayAnimation();
        tim->HoldCheckValue = 0;
        tim->IsInHold = true;
        tim->GameAreaCanBeUsed = false;
        return;
    }
    EmojiButtonData* hand = tim->SelectedEmojiButton.get();
    // A press on the tile in hand or on its own column links nothing, nor does one made while a
    // target is already set.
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
    const TouchInputManager& c = Colours();
    myBaseColor = c.EmojiButtonNormalColor;
    Color frame = c.EmojiButtonNormalColor;
    // Later tests override earlier ones, so wrong wins over connected, then selected, then paired.
    // A tile that is both paired and wrong gets the wrong colour.
    if (IsPaired) myBaseColor = c.EmojiButtonPairedColor, frame = c.EmojiButtonShowBaseNormalColor;
    if (IsSelected) myBaseColor = c.EmojiButtonSelectedColor, frame = c.EmojiButtonShowBaseNormalColor;
    if (IsConnected) myBaseColor = c.EmojiButtonConnectedColor, frame = c.EmojiButtonShowBaseNormalColor;
    if (IsWrong) myBaseColor = c.EmojiButtonWrongConnectedColor, frame = c.EmojiButtonShowBaseNormalColor;
    if (myShowImageBase) myShowImageBase->color = frame;
    if (myBaseImage) myBaseImage->color = myBaseColor;
}

void EmojiButtonData::ChangeLineRendererSize() {
    if (myLineRenderer) myLineRenderer->widthMultiplier = myLineRendererWidthMultiplier;
}

void EmojiButtonData::ChangeLineRendererPositions() {
    const TouchInputManager& c = Colours();
    if (myLineFollowPoint) {
        // Returned to the centre while the tile is not in hand, so the next drag does not start
        // from an old end point.
        if (!IsSelected) myLineFollowPoint->transform().SetLocalPosition({0, 0, 0});
        myLineFollowPoint->SetActive(IsSelected);
    }
    LineRenderer* line = myLineRenderer.get();
    if (!line) return;
    line->gameObject().SetActive(IsSelected || IsPaired);
    if (IsSelected) {
        // In hand, the line runs in local space from the tile's origin to the follow point. Once
        // paired, it runs in world space between the two tiles' positions.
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
    // Comes last so that it replaces the colour chosen above.
    if (IsWrong) line->startColor = line->endColor = c.EmojiButtonWrongConnectedColor;
}

void EmojiButtonData::Update() {
    // Tested every frame as well as on entry, and before the state is drawn, so a link made here
    // shows its colours in the same frame.
    if (m_pointerTarget.ReachedThisFrame(gameObject(), PointerEnterRadius)) LinkByPointer();
    ChangeState();
    ChangeLineRendererSize();
    ChangeLineRendererPositions();
    // The emoji in hand rises a little off its tile, so the player sees at once what they hold.
    if (myShowImage) myShowImage->transform().SetLocalPosition({0, IsSelected ? kLiftInHand : 0.0f, 0});
    if (m_popTime >= 0 && myShowImage) {
        m_popTime += Time::deltaTime;
        float t = std::min(1.0f, m_popTime / kPopSeconds);
        // Half a sine wave: scale 1 at the start, 1.18 after 0.11 s, and 1 again at 0.22 s.
        // Clamping t to 1 makes the last step land on the normal size even after a long frame.
        float s = 1.0f + 0.18f * std::sin(t * Mathf::PI);
        myShowImage->transform().SetLocalScale({s, s, 1});
        if (t >= 1) m_popTime = -1;
    }
}

} // namespace game
