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

namespace game {

/// One button of a three-connect board: a link on its left and one on its right side (outer
/// columns use one of them), chosen by press, enter and drag like the normal board's buttons.
class EmojiButton3ConnectData : public engine::Component {
public:
    EmojiButton3ConnectData();

    engine::Ref<engine::Image> myBaseImage, myShowImageBase, myShowImage;
    engine::Ref<engine::Text> myIdText;
    EmojiButtonSide mySide = EmojiButtonSide::LeftSide;
    engine::Ref<engine::GameObject> myLineFollowPointLeft, myLineFollowPointRight;
    engine::Ref<engine::LineRenderer> myLineRendererLeft, myLineRendererRight;
    float myLineRendererWidthMultiplier = 1;
    std::vector<std::shared_ptr<engine::AudioClip>> CorrectPairedSounds, WrongPairedSounds;
    engine::Ref<engine::AudioSource> myAudioSource;

    int myId = -1;
    std::shared_ptr<engine::Sprite> myShowSprite;
    engine::Color myBaseColor;
    bool IsSelected = false;
    bool IsWrongLeft = false, IsConnectedLeft = false, IsPairedLeft = false;
    engine::Ref<EmojiButton3ConnectData> IsPairedToLeft;
    bool IsWrongRight = false, IsConnectedRight = false, IsPairedRight = false;
    engine::Ref<EmojiButton3ConnectData> IsPairedToRight;

    void RemoveSelected() { IsSelected = false; }
    /// Links this button (in hand) on `ToConnectSide` to the hand's target.
    void CallToCreatePair(EmojiButtonSide ToConnectSide);
    void RemoveMyPair(EmojiButtonSide ToConnectSide);
    void CreatePair(EmojiButton3ConnectData* PairTo, EmojiButtonSide ToConnectSide);
    void GenratePairingSound(EmojiButtonSide ToConnectSide);
    void PlayAnimation() { m_popTime = 0; }
    bool IsAnimationPlaying() const { return m_popTime >= 0; }

    void ChangeState();
    void ChangeLineRendererSize();
    void ChangeLineRendererPositions();

    void Update() override;
    void OnPointerDown(engine::PointerEventData&) override;
    void OnPointerEnter(engine::PointerEventData&) override;
    void OnPointerUp(engine::PointerEventData&) override;
    void OnDrag(engine::PointerEventData& eventData) override;

private:
    /// The column rule of a press or an enter with another button in hand.
    void LinkFromHand();
    /// Taking this button in hand.
    void Select();
    float m_popTime = -1;
};

} // namespace game
