#pragma once
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "puzzle/emoji_button_colours.hpp"

namespace game {

/// What the emoji button of every board has: its tile, picture and chain id, being in the
/// player's hand, the colours of its state, its pairing sounds and the pop of its picture.
class EmojiButtonBase : public engine::Component {
public:
    engine::Ref<engine::Image> myBaseImage, myShowImageBase, myShowImage;
    engine::Ref<engine::Text> myIdText;
    float myLineRendererWidthMultiplier = 1;
    std::vector<std::shared_ptr<engine::AudioClip>> CorrectPairedSounds, WrongPairedSounds;
    engine::Ref<engine::AudioSource> myAudioSource;

    /// Figures beside the state colours, shown while the colour-symbol setting is on: one while
    /// the button is in hand, one while it is linked (none once the check marks it wrong).
    engine::Ref<engine::GameObject> HeldMark, LinkedMark;

    int myId = -1;
    std::shared_ptr<engine::Sprite> myShowSprite;
    engine::Color myBaseColor;
    bool IsSelected = false;

    void RemoveSelected() { IsSelected = false; }
    void OnEnable() override;
    /// Gives the button its chain id (also shown in its id text) and its picture.
    void ShowIdAndPicture(int id, std::shared_ptr<engine::Sprite> picture);

protected:
    /// Colours the tile and the picture's frame; of the states a later one wins: paired, in hand,
    /// linking, wrong.
    void PaintState(const EmojiButtonColours& c, bool paired, bool connected, bool wrong);
    /// One of the right or wrong pairing sounds at random, and the matching vibration.
    void PlayPairingSound(bool right);
    /// Shows the held and linked figures for the button's state.
    void ShowStateMarks(bool linked, bool wrong);
    /// Shows or hides a mark, touching the object only when it changes.
    static void ShowMark(const engine::Ref<engine::GameObject>& mark, bool shown);
    void StartPop() { m_popTime = 0; }
    bool Popping() const { return m_popTime >= 0; }
    /// Runs the picture's pop on by this frame.
    void StepPop();

private:
    float m_popTime = -1;
    bool m_symbolsShown = false;
};

} // namespace game
