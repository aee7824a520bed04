#include "puzzle/emoji_button_base.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "puzzle/styles/show_picture.hpp"
#include "shell/vibration_manager.hpp"

namespace game {
using namespace engine;

namespace {
constexpr float kPopSeconds = 0.22f;
} // namespace

void EmojiButtonBase::ShowIdAndPicture(int id, std::shared_ptr<Sprite> picture) {
    myId = id;
    if (myIdText) myIdText->text = std::to_string(id);
    myShowSprite = picture;
    if (myShowImage) ShowPicture(*myShowImage, std::move(picture));
}

void EmojiButtonBase::PaintState(const EmojiButtonColours& c, bool paired, bool connected, bool wrong) {
    myBaseColor = c.EmojiButtonNormalColor;
    Color frame = c.EmojiButtonNormalColor;
    if (paired) myBaseColor = c.EmojiButtonPairedColor, frame = c.EmojiButtonShowBaseNormalColor;
    if (IsSelected) myBaseColor = c.EmojiButtonSelectedColor, frame = c.EmojiButtonShowBaseNormalColor;
    if (connected) myBaseColor = c.EmojiButtonConnectedColor, frame = c.EmojiButtonShowBaseNormalColor;
    if (wrong) myBaseColor = c.EmojiButtonWrongConnectedColor, frame = c.EmojiButtonShowBaseNormalColor;
    if (myShowImageBase) myShowImageBase->color = frame;
    if (myBaseImage) myBaseImage->color = myBaseColor;
}

void EmojiButtonBase::PlayPairingSound(bool right) {
    const auto& clips = right ? CorrectPairedSounds : WrongPairedSounds;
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
    const float s = 1.0f + 0.18f * std::sin(t * Mathf::PI);
    myShowImage->transform().SetLocalScale({s, s, 1});
    if (t >= 1) m_popTime = -1;
}

} // namespace game
