#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_mixer_group.hpp"

namespace engine {

/// One playing sound; 0 is "none". Unique across backends, so a handle from a backend that was
/// replaced simply reads as stopped.
using VoiceId = std::uint64_t;

/// What to play: a clip, its group, source volume 0..1, pitch (playback speed factor) and loop.
struct AudioPlayRequest {
    std::shared_ptr<const AudioClip> clip;
    std::shared_ptr<AudioMixerGroup> group; ///< null: straight to the output
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool oneShot = false;
    std::string source; ///< name of the object that plays it, for the record
};

/// Where sounds go: the sound device (SDL_mixer) or the recording null backend.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual std::string_view Name() const = 0;

    /// Starts a sound; 0 when nothing could be started (no clip, no free channel).
    virtual VoiceId Play(const AudioPlayRequest& request) = 0;
    /// Stops it; a voice that already ended or is unknown is ignored.
    virtual void Stop(VoiceId voice) = 0;
    virtual void StopAll() = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
    /// Changes the source volume (0..1) of a playing voice.
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    /// Applies the current group volumes to every playing voice.
    virtual void RefreshGains() = 0;

    /// Linear gain a voice is heard at: source volume (clamped 0..1) times its group's gain; 0
    /// while the application is paused.
    static float Gain(float volume, const AudioMixerGroup* group);
    /// The playback speed actually used for `pitch`: 0.25 … 3 (a pitch outside is clamped).
    static float PlaybackPitch(float pitch);

protected:
    static VoiceId NewVoiceId();
};

} // namespace engine
