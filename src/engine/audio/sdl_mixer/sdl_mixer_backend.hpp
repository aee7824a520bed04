#pragma once
#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/audio/audio_backend.hpp"

namespace engine {

struct SdlMixerLibrary;

/// Plays through the sound device with SDL_mixer: every sound (music too) is a chunk on a
/// channel whose volume is the source volume times its group's gain. Pitch is played by
/// resampling the clip once per (clip, pitch in hundredths) and keeping the result.
class SdlMixerBackend : public AudioBackend {
public:
    /// Opens the default device (44.1 kHz stereo), loading SDL_mixer first; null with the reason in
    /// `error` when it cannot.
    static std::unique_ptr<SdlMixerBackend> Open(std::string& error);
    ~SdlMixerBackend() override;
    SdlMixerBackend(const SdlMixerBackend&) = delete;
    SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

    std::string_view Name() const override { return "sdl_mixer"; }
    VoiceId Play(const AudioPlayRequest& request) override;
    void Stop(VoiceId voice) override;
    void StopAll() override;
    bool IsPlaying(VoiceId voice) const override;
    void SetVolume(VoiceId voice, float volume) override;
    void RefreshGains() override;

    /// Device output rate, Hz, and channel count.
    int outputFrequency() const { return m_frequency; }
    int outputChannels() const { return m_outputChannels; }
    /// Converted chunks held (one per clip and pitch).
    size_t cachedChunkCount() const { return m_chunks.size(); }
    /// How long `clip` sounds at `pitch` once converted for the device, seconds (0 when it
    /// cannot be converted).
    double PlayedSeconds(const AudioClip& clip, float pitch);

private:
    SdlMixerBackend(const SdlMixerLibrary& mix, int frequency, Uint16 format, int channels);
    struct Chunk {
        std::vector<Uint8> bytes; // the chunk points into these; SDL_mixer does not own them
        Mix_Chunk* chunk = nullptr;
    };
    struct Voice {
        VoiceId id = 0;
        float volume = 0;
        std::shared_ptr<AudioMixerGroup> group;
    };
    Mix_Chunk* ChunkFor(const AudioClip& clip, float pitch);
    int FreeChannel();
    int ChannelOf(VoiceId voice) const;
    void ApplyVolume(int channel);

    const SdlMixerLibrary& m_mix;
    int m_frequency;
    Uint16 m_format;
    int m_outputChannels;
    std::map<std::pair<std::uint64_t, int>, std::unique_ptr<Chunk>> m_chunks;
    std::vector<Voice> m_channels; // index = mixer channel
    std::unordered_map<VoiceId, int> m_voiceChannel;
};

} // namespace engine
