/*
 * Keeps one audio manager alive across scenes and plays sounds by name. Awake creates one audio
 * source for each entry in Audios, and the play, stop and clip methods look the entry up and act
 * on its source. Button clicks and background music each share a single named entry, whose clip is
 * swapped before playing. Volumes run from the stored preferences through Sane to the mixer, and
 * are written back to the store.
 */
#include "shell/audio_manager.hpp"

#include <cmath>

#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/world.hpp"
#include "engine/prefs/player_prefs.hpp"

namespace game {
using namespace engine;

Ref<Audio_Manager> Audio_Manager::instance;

void Audio_Manager::Awake() {
    // The first manager wins. A later one destroys its own object and returns before it adds any
    // sources or takes over the instance.
    if (instance && instance.get() != this) {
        GameObject::Destroy(&gameObject());
        return;
    }
    instance = this;
    GameObject::DontDestroyOnLoad(&gameObject());
    if (!mixer) mixer = &AudioMixer::Main();

    // Held back until every field is set, so a play-when-created sound starts with its own clip.
    World::Get().Build([this] {
        for (Audio_Variables& a : Audios) {
            auto& src = gameObject().AddComponent<AudioSource>();
            src.clip = a.clip;
            src.volume = a.vloume;
            src.pitch = a.pitch;
            src.loop = a.loop;
            src.playOnAwake = a.awake;
            // Every type other than Music goes to the sound group. If the chosen group is not set,
            // the source keeps its default output.
            auto& group = a.AudioType == TypeOfAudio::Music ? audioMixerForMusic : audioMixerForSound;
            if (group) src.outputAudioMixerGroup = group;
            a.source = src;
        }
    });
}

void Audio_Manager::Start() { IniVolumes(); }

void Audio_Manager::OnDestroy() {
    // A duplicate that is being destroyed must not clear the reference to the manager still in
    // use.
    if (instance.get() == this) instance = nullptr;
}

void Audio_Manager::IniVolumes() {
    // The flag tells a first run from later ones. Later runs load both values through the setters,
    // which also update the mixer; a first run only stores the current slider values and the flag.
    if (PlayerPrefs::GetInt(IniAudioPref, 0) != 0) {
        SetSoundValue(PlayerPrefs::GetFloat(SoundPref, SoundSliderValue));
        SetMusicValue(PlayerPrefs::GetFloat(MusicPref, MusicSliderValue));
        return;
    }
    PlayerPrefs::SetInt(IniAudioPref, 1);
    PlayerPrefs::SetFloat(SoundPref, SoundSliderValue);
    PlayerPrefs::SetFloat(MusicPref, MusicSliderValue);
}

float Audio_Manager::Sane(float value) {
    // A damaged store must neither blast the speaker nor feed log10 a value it cannot take.
    if (!std::isfinite(value)) return 1;
    // Silence is this small floor and not zero, since the logarithm of zero is minus infinity. NaN
    // and infinities were already turned into full volume above.
    if (value < kOffVolume) return kOffVolume;
    if (value > 1) return 1;
    return value;
}

void Audio_Manager::SetSoundValue(float value) {
    value = Sane(value);
    SoundSliderValue = value;
    // Turns the linear slider value into decibels: 1 gives 0 dB, 0.5 about -6 dB and 0.1 gives -20
    // dB.
    if (mixer) mixer->SetFloat(MIXER_SFX, float(20.0 * std::log10(double(value))));
    PlayerPrefs::SetFloat(SoundPref, value);
}

void Audio_Manager::SetMusicValue(float value) {
    value = Sane(value);
    MusicSliderValue = value;
    if (mixer) mixer->SetFloat(MIXER_MUSIC, float(20.0 * std::log10(double(value))));
    PlayerPrefs::SetFloat(MusicPref, value);
}

// The first entry with the name wins, so a duplicate further on cannot be reached by name. This
// overload logs a miss, while the const one used by IsPlaying stays silent.
Audio_Variables* Audio_Manager::Find(std::string_view name) {
    for (auto& a : Audios)
        if (a.name == name) return &a;
    Log::Warning("Audio File Named (" + std::string(name) + ") Not Found");
    return nullptr;
}

const Audio_Variables* Audio_Manager::Find(std::string_view name) const {
    for (const auto& a : Audios)
        if (a.name == name) return &a;
    return nullptr;
}

void Audio_Manager::PlaySound(std::string_view name) {
    if (Audio_Variables* a = Find(name))
        if (a->source) a->source->Play();
}

void Audio_Manager::StopSound(std::string_view name) {
    if (Audio_Variables* a = Find(name))
        if (a->source) a->source->Stop();
}

void Audio_Manager::StopSound_All() {
    for (auto& a : Audios)
        if (a.source) a.source->Stop();
}

void Audio_Manager::SetSoundClip(std::string_view name, std::shared_ptr<AudioClip> clip) {
    // A null clip leaves the entry as it was, so its earlier clip stays in place.
    if (!clip) return;
    if (Audio_Variables* a = Find(name)) {
        // The entry takes a copy first because the move below empties the parameter.
        a->clip = clip;
        if (a->source) a->source->clip = std::move(clip);
    }
}

bool Audio_Manager::IsPlaying(std::string_view name) const {
    const Audio_Variables* a = Find(name);
    return a && a->source && a->source->isPlaying();
}

void Audio_Manager::PlaySound_Clip(std::string_view name, std::shared_ptr<AudioClip> clip, bool Check_If_Playing,
                                   float Pitch) {
    Audio_Variables* a = Find(name);
    if (!a || !a->source) return;
    // When asked to check, a sound in progress is left alone entirely: its clip and pitch do not
    // change either.
    if (Check_If_Playing && a->source->isPlaying()) return;
    if (clip) {
        a->clip = clip;
        a->source->clip = std::move(clip);
    }
    // The pitch stays on the source afterwards, and PlaySound does not set it back.
    a->source->pitch = Pitch;
    a->source->Play();
}

void Audio_Manager::OnClickSound(ClickType kind) {
    StopSound("BtnClick");
    std::shared_ptr<AudioClip> clip;
    switch (kind) {
    case ClickType::BackBtn: clip = BackBtnSound; break;
    case ClickType::PlayBtn: clip = PlayBtnSound; break;
    case ClickType::ShopSelect: clip = ShopSelectSound; break;
    case ClickType::ShopEquip: clip = ShopEquipSound; break;
    case ClickType::ShopBuy_Video: clip = ShopBuy_VideoSound; break;
    case ClickType::Settings_Pause: clip = Settings_PauseSound; break;
    case ClickType::FreeRewards: clip = FreeRewardsSound; break;
    case ClickType::ShopPanalChanger: clip = ShopPanalChangerSound; break;
    }
    // If the chosen clip is not set, the call changes nothing and the line below plays the clip
    // used last.
    SetSoundClip("BtnClick", clip);
    PlaySound("BtnClick");
}

void Audio_Manager::SetBackGround(BackGroundType kind) {
    StopSound("BackGround");
    std::shared_ptr<AudioClip> clip;
    switch (kind) {
    case BackGroundType::MenuIntro: clip = BackGroundMenuIntro; break;
    case BackGroundType::Gameplay: {
        const std::shared_ptr<AudioClip>* normal[] = {&BackGroundNormal1, &BackGroundNormal2, &BackGroundNormal3,
                                                      &BackGroundNormal4};
        // The index must stay within 0 to 3, so this upper bound has to change along with the
        // array. The array holds pointers to the members, and only the chosen clip is copied.
        clip = *normal[Random::Range(0, 4)];
        break;
    }
    case BackGroundType::Victory: clip = BackGroundVictory; break;
    case BackGroundType::Defeat: clip = BackGroundDefeat; break;
    }
    SetSoundClip("BackGround", clip);
    PlaySound("BackGround");
}

} // namespace game
