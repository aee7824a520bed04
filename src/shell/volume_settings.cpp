/*
 * Wires four buttons to the audio manager's volume setters and shows, for sound and music
 * separately, the button that would change the present state. After a press Refresh reads the
 * volumes back from the manager, so the buttons follow what it holds and not what was asked for.
 */
#include "shell/volume_settings.hpp"

#include "engine/core/game_object.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "shell/audio_manager.hpp"

namespace game {
using namespace engine;

namespace {
void Show(const Ref<Button>& b, bool on) {
    if (b) b->gameObject().SetActive(on);
}

// The member pointer lets one helper serve both volumes. Without an Audio_Manager a press changes
// nothing.
void Bind(const Ref<Button>& b, const Ref<VolumeSettings>& self, void (Audio_Manager::*set)(float), float value) {
    if (!b) return;
    b->onClick.Subscribe([self, set, value] {
        if (!Audio_Manager::instance) return;
        (Audio_Manager::instance.get()->*set)(value);
        if (self) self->Refresh();
    });
}
} // namespace

void VolumeSettings::Awake() {
    Ref<VolumeSettings> self(this);
    Bind(SoundBtnOn, self, &Audio_Manager::SetSoundValue, 1.0f);
    Bind(SoundBtnOff, self, &Audio_Manager::SetSoundValue, Audio_Manager::kOffVolume);
    Bind(MusicBtnOn, self, &Audio_Manager::SetMusicValue, 1.0f);
    Bind(MusicBtnOff, self, &Audio_Manager::SetMusicValue, Audio_Manager::kOffVolume);
    Refresh();
}

void VolumeSettings::OnEnable() { Refresh(); }

void VolumeSettings::Refresh() {
    float sound, music;
    // The live values win over the stored ones; with neither, both volumes count as 1, which is
    // on.
    if (auto* audio = Audio_Manager::instance.get()) {
        sound = audio->SoundSliderValue;
        music = audio->MusicSliderValue;
    } else {
        sound = PlayerPrefs::GetFloat(Audio_Manager::SoundPref, 1);
        music = PlayerPrefs::GetFloat(Audio_Manager::MusicPref, 1);
    }
    // Equality must count as off, because the off buttons pass exactly kOffVolume.
    const bool soundOff = sound <= Audio_Manager::kOffVolume;
    const bool musicOff = music <= Audio_Manager::kOffVolume;
    Show(SoundBtnOn, soundOff);
    Show(SoundBtnOff, !soundOff);
    Show(MusicBtnOn, musicOff);
    Show(MusicBtnOff, !musicOff);
}

} // namespace game
