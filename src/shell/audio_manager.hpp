#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/audio_mixer_group.hpp"
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "shell/audio_types.hpp"

namespace game {

/// Owns every named sound, routes each to the sound-effect or the music group, plays clicks and
/// background music by kind and keeps the two volumes (linear 0.0001 … 1) in the store. One for
/// the whole run; a later copy destroys itself.
class Audio_Manager : public engine::Component {
public:
    static engine::Ref<Audio_Manager> instance;

    static constexpr const char* SoundPref = "_Sound";
    static constexpr const char* MusicPref = "_Music";
    static constexpr const char* IniAudioPref = "_IniAudioPref";
    static constexpr const char* MIXER_MUSIC = "MusicVolume";
    static constexpr const char* MIXER_SFX = "SfxVolume";
    /// The volume that counts as off: -80 dB.
    static constexpr float kOffVolume = 0.0001f;

    engine::AudioMixer* mixer = nullptr;
    std::shared_ptr<engine::AudioMixerGroup> audioMixerForSound;
    std::shared_ptr<engine::AudioMixerGroup> audioMixerForMusic;
    std::vector<Audio_Variables> Audios;

    std::shared_ptr<engine::AudioClip> BackGroundMenuIntro, BackGroundNormal1, BackGroundNormal2, BackGroundNormal3,
        BackGroundNormal4, BackGroundVictory, BackGroundDefeat;
    std::shared_ptr<engine::AudioClip> BackBtnSound, PlayBtnSound, ShopSelectSound, ShopEquipSound, ShopBuy_VideoSound,
        Settings_PauseSound, FreeRewardsSound, ShopPanalChangerSound;

    float SoundSliderValue = 1;
    float MusicSliderValue = 1;

    void PlaySound(std::string_view name);
    void StopSound(std::string_view name);
    void StopSound_All();
    /// Gives the named sound another clip; a null clip changes nothing.
    void SetSoundClip(std::string_view name, std::shared_ptr<engine::AudioClip> clip);
    /// With Check_If_Playing, nothing while the sound plays; else sets the clip (when given) and
    /// the pitch and plays.
    void PlaySound_Clip(std::string_view name, std::shared_ptr<engine::AudioClip> clip, bool Check_If_Playing,
                        float Pitch);
    bool IsPlaying(std::string_view name) const;
    /// Sound-effect volume, linear: stored under "_Sound" and applied as 20·log10(v) dB.
    void SetSoundValue(float value);
    /// Music volume, linear: stored under "_Music" and applied as 20·log10(v) dB.
    void SetMusicValue(float value);
    void OnClickSound(ClickType kind);
    void SetBackGround(BackGroundType kind);
    /// Applies the stored volumes, or stores the current ones on the very first run.
    void IniVolumes();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Audio_Variables* Find(std::string_view name);
    const Audio_Variables* Find(std::string_view name) const;
    static float Sane(float value);
};

} // namespace game
