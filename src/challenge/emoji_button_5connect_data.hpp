#pragma once
#include <memory>
#include <vector>

#include "engine/anim/animation.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "puzzle/pointer_link_target.hpp"

namespace game {

/// One emoji of a challenge board. It sits in column `mySide` and links only to buttons of the
/// columns beside it: its left partner is in column mySide − 1, its right one in mySide + 1.
/// A link to a middle-column button hands that button to the player, so a whole chain can be
/// drawn in one drag.
class EmojiButton5ConnectData : public engine::Component {
public:
    EmojiButton5ConnectData();

    engine::Ref<engine::Image> myBaseImage, myShowImageBase, myShowImage;
    engine::Ref<engine::Text> myIdText;
    int mySide = 0;
    bool IsEdge = false; ///< first or last column of its board
    engine::Ref<engine::Animation> myAnimaton;
    engine::Ref<engine::GameObject> myLineFollowPointLeft;
    engine::Ref<engine::LineRenderer> myLineRendererLeft;
    engine::Ref<engine::GameObject> myLineFollowPointRight;
    engine::Ref<engine::LineRenderer> myLineRendererRight;
    float myLineRendererWidthMultiplier = 10;
    /// A dragging pointer links only within this share of the button's half size from its
    /// centre; the board sets it so that a straight drag to any row of the next column passes
    /// that column's other buttons by.
    float PointerEnterRadius = 0.9f;
    std::vector<std::shared_ptr<engine::AudioClip>> CorrectPairedSounds, WrongPairedSounds;
    engine::Ref<engine::AudioSource> myAudioSource;

    int myId = -1;
    std::shared_ptr<engine::Sprite> myShowSprite;
    engine::Color myBaseColor;
    bool IsSelected = false;
    bool IsWrongLeft = false, IsConnectedLeft = false, IsPairedLeft = false;
    engine::Ref<EmojiButton5ConnectData> IsPairedToLeft;
    bool IsWrongRight = false, IsConnectedRight = false, IsPairedRight = false;
    engine::Ref<EmojiButton5ConnectData> IsPairedToRight;

    void RemoveSelected() { IsSelected = false; }
    /// Links the button in hand (this one) to the touch state's target in column `ToConnectSide`.
    void CallToCreatePair(int ToConnectSide);
    /// Breaks the link on the side facing column `ToConnectSide`, if there is one.
    void RemoveMyPair(int ToConnectSide);
    void CreatePair(EmojiButton5ConnectData* PairTo, int ToConnectSide);
    void GenratePairingSound(int ToConnectSide);

    void ChangeState();
    void ChangeLineRendererSize();
    void ChangeLineRendererPositions();
    /// Moves the free ends of this button's unlinked sides to a screen point (y up).
    void FollowPointer(engine::Vector2 screenPoint);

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
