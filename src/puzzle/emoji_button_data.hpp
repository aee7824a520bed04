#pragma once
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "puzzle/emoji_button_side.hpp"
#include "puzzle/pointer_link_target.hpp"

namespace game {

/// One emoji button of a normal level: selection, linking and unlinking by press, enter and
/// drag, its state colours and its link line.
class EmojiButtonData : public engine::Component {
public:
    EmojiButtonData();

    engine::Ref<engine::Image> myBaseImage, myShowImageBase, myShowImage;
    engine::Ref<engine::Text> myIdText;
    EmojiButtonSide mySide = EmojiButtonSide::LeftSide;
    engine::Ref<engine::GameObject> myLineFollowPoint;
    engine::Ref<engine::LineRenderer> myLineRenderer;
    float myLineRendererWidthMultiplier = 1;
    /// A pointer dragged onto the button links only within this share of its half size from the
    /// centre, so a straight drag across the board reaches only the button it aims at.
    float PointerEnterRadius = 0.9f;
    std::vector<std::shared_ptr<engine::AudioClip>> CorrectPairedSounds, WrongPairedSounds;
    engine::Ref<engine::AudioSource> myAudioSource;

    int myId = -1;
    std::shared_ptr<engine::Sprite> myShowSprite;
    engine::Color myBaseColor;
    bool IsSelected = false;
    bool IsConnected = false;
    bool IsWrong = false;
    bool IsPaired = false;
    engine::Ref<EmojiButtonData> IsPairedTo;

    void RemoveMyPair();
    void CreatePair(EmojiButtonData* PairTo);
    void RemoveSelected() { IsSelected = false; }
    void CallToCreatePair();
    void GenratePairingSound();
    /// Plays the short press/link animation (a quick pop of the picture).
    void PlayAnimation();
    bool IsAnimationPlaying() const { return m_popTime >= 0; }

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
    float m_popTime = -1;
    PointerLinkTarget m_pointerTarget;
};

} // namespace game
