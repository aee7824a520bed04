/*
 * Gives an emoji button its picture, state colours, marks, pairing feedback and picture pop.
 * OnEnable stores the symbol setting and ShowStateMarks reads the stored value, so a changed
 * setting shows only once the button is enabled again. StepPop has to run every frame, and does
 * nothing until StartPop sets the time to 0.
 */
#include "puzzle/emoji_button_base.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "puzzle/styles/show_picture.hpp"
#include "shell/colour_symbol_settings.hpp"
#include "shell/vibration_manager.hpp"

namespace game {
using namespace engine;

namespace {
constexpr float kPopSeconds = 0.22f;
} // namespace

void EmojiButtonBase::ShowIdAndPicture(int id, std::shared_ptr<Sprite> picture) {
    myId = id;
    if (myIdText) myIdText->text = std::to_string(id);
    // Copied before the move below, which leaves `picture` empty.
    myShowSprite = picture;
    if (myShowImage) ShowPicture(*myShowImage, std::move(picture));
}

// Read when a board shows its buttons rather than every frame: the setting is changed only in
// the settings screen, never while a board is in play.
void EmojiButtonBase::OnEnable() { m_symbolsShown = ColourSymbolSettings::On(); }

void EmojiButtonBase::ShowMark(const Ref<GameObject>& mark, bool shown) {
    if (mark && mark->activeSelf() != shown) mark->SetActive(shown);
}

void EmojiButtonBase::ShowStateMarks(bool linked, bool wrong) {
    ShowMark(HeldMark, m_symbolsShown && IsSelected && !wrong);
    ShowMark(LinkedMark, m_symbolsShown && linked && !IsSelected && !wrong);
}

void EmojiButtonBase::PaintState(const EmojiButtonColours& c, bool paired, bool connected, bool wrong) {
    myBaseColor = c.EmojiButtonNormalColor;
    Color frame = c.EmojiButtonNormalColor;
    // Each test overwrites the one before, so their order is the priority: a button both paired
    // and wrong ends up in the wrong colour.
    if (paired) myBaseColor = c.EmojiButtonPairedColor, frame = c.EmojiButtonShowBaseNormalColor;
    if (IsSelected) myBaseColor = c.EmojiButtonSelectedColor, frame = c.EmojiButtonShowBaseNormalColor;
    if (connected) myBaseColor = c.EmojiButtonConnectedColor, frame = c.EmojiButtonShowBaseNormalColor;
    if (wrong) myBaseColor = c.EmojiButtonWrongConnectedColor, frame = c.EmojiButtonShowBaseNormalColor;
    if (myShowImageBase) myShowImageBase->color = frame;
    if (myBaseImage) myBaseImage->color = myBaseColor;
}

void EmojiButtonBase::PlayPairingSound(bool right) {
    const auto& clips = right ? CorrectPairedSounds : WrongPairedSounds;
    // An empty list has no index to draw, so it is ruled out first; without a clip the vibration
    // still runs.
    if (myAudioSource && !clips.empty())
        if (auto& clip = clips[size_t(Random::Range(0, int(clips.size())))]) myAudioSource->PlayOneShot(clip);
    if (auto v = VibrationManager::instance) {
        if (right)
            v->VibrateOnCorrectConnect();
        else
            v->VibrateOnWrongConnect();
    }
}

void EmojiButtonBase::StepPop() {
    if (m_popTime < 0 || !myShowImage) return;
    m_popTime += Time::deltaTime;
    const float t = std::min(1.0f, m_popTime / kPopSeconds);
    // Half a sine wave: scale 1 at the start, 1.18 at 0.11 s, 1 again at 0.22 s. Capping t at 1
    // makes a long last frame end at normal size.
    const float s = 1.0f + 0.18f * std::sin(t * Mathf::PI);
    myShowImage->transform().SetLocalScale({s, s, 1});
    if (t >= 1) m_popTime = -1;
}

} // namespace game
