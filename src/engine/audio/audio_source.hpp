#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "engine/audio/audio_backend.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_mixer_group.hpp"
#include "engine/core/component.hpp"

namespace engine {

/// A sound player on a game object. With `playOnAwake` it starts its clip each time it is
/// enabled (so set the fields inside World::Build, or before the object is activated, for that to
/// use them); it stops when disabled, deactivated or destroyed.
class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    float volume = 1;            ///< 0..1; a change reaches the playing sound on the next frame
    float pitch = 1;             ///< playback speed factor, read when a sound starts
    bool loop = false;
    bool playOnAwake = true;
    std::shared_ptr<AudioMixerGroup> outputAudioMixerGroup; ///< null: straight to the output

    /// Starts `clip` from its beginning, replacing what Play started before. Nothing without a
    /// clip; refused (warning) while the source is disabled or its object inactive.
    void Play();
    /// Stops the clip and every one-shot of this source.
    void Stop();
    /// Plays `oneShot` once over whatever is playing, at volume × `volumeScale`, never looping.
    void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1);
    /// True while the clip or a one-shot is still sounding.
    bool isPlaying() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    VoiceId Start(const std::shared_ptr<AudioClip>& c, float vol, bool looping, bool oneShot);
    void StopVoices();

    VoiceId m_voice = 0;
    float m_appliedVolume = 1;
    std::vector<std::pair<VoiceId, float>> m_oneShots; // voice and its volume scale
};

} // namespace engine
