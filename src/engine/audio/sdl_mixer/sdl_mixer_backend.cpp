/*
 * Plays requests by converting a clip to the device's format, keeping the result per clip and
 * pitch, and starting it on a mixer channel. A voice id leads to its channel through
 * m_voiceChannel, while m_channels records which voice last took each channel; the two must agree
 * before a voice is acted on. Volumes are worked out from that record, so a later change of source
 * or group volume can be applied to a sound already running.
 */
#include "engine/audio/sdl_mixer/sdl_mixer_backend.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/sdl_mixer/sdl_mixer_library.hpp"
#include "engine/core/log.hpp"

namespace engine {
namespace {
// FreeChannel doubles from here when all are busy: 32, 64, 128, 256.
constexpr int kInitialChannels = 32;
// Beyond this many sounds at once a new one is dropped rather than growing the mixer forever.
constexpr int kMaxChannels = 256;
} // namespace

// Each failure closes whatever was opened before it, in reverse order, so a null result leaves
// neither the device nor SDL's audio subsystem held.
std::unique_ptr<SdlMixerBackend> SdlMixerBackend::Open(std::string& error) {
    const SdlMixerLibrary* mix = SdlMixerLibrary::Get(error);
    if (!mix) return nullptr;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if (mix->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // The device may settle on a different rate, format or channel count than requested, so the
    // real values are read back and every conversion targets them.
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    if (!mix->QuerySpec(&frequency, &format, &channels)) {
        error = SDL_GetError();
        mix->CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::unique_ptr<SdlMixerBackend>(new SdlMixerBackend(*mix, frequency, format, channels));
}

SdlMixerBackend::SdlMixerBackend(const SdlMixerLibrary& mix, int frequency, Uint16 format, int channels)
    : m_mix(mix), m_frequency(frequency), m_format(format), m_outputChannels(channels) {
    // Sized by the count the mixer reports, since an index here is a mixer channel number.
    m_channels.resize(size_t(m_mix.AllocateChannels(kInitialChannels)));
}

SdlMixerBackend::~SdlMixerBackend() {
    // Channels must be silent before the buffers they read are freed.
    m_mix.HaltChannel(-1);
    // FreeChunk releases only the Mix_Chunk; the sample bytes belong to our Chunk and go with the
    // clear below, so this order matters.
    for (auto& [key, c] : m_chunks) m_mix.FreeChunk(c->chunk);
    m_chunks.clear();
    m_mix.CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// The returned chunk stays valid until the backend is destroyed, as entries are not evicted. A
// failed conversion is not remembered: it returns null and is tried again on the next request.
Mix_Chunk* SdlMixerBackend::ChunkFor(const AudioClip& clip, float pitch) {
    // Rounding bounds the number of copies: playback pitches 1.0 and 1.004 both give 100 and share
    // one chunk.
    const int hundredths = int(std::lround(PlaybackPitch(pitch) * 100.0f));
    const auto key = std::make_pair(clip.id(), hundredths);
    if (auto it = m_chunks.find(key); it != m_chunks.end()) return it->second->chunk;

    // Declaring the clip faster (or slower) than it is and letting SDL resample it to the
    // device rate plays it at that speed, which is what pitch means for a sound source.
    const int sourceRate = std::max(1, int(std::lround(double(clip.frequency()) * hundredths / 100.0)));
    // For example, a 22050 Hz clip at 200 hundredths is declared as 44100 Hz, so a 44100 Hz device
    // plays it in half the time.
    SDL_AudioStream* stream = SDL_NewAudioStream(AUDIO_S16SYS, Uint8(clip.channels()), sourceRate, m_format,
                                                 Uint8(m_outputChannels), m_frequency);
    if (!stream) {
        Log::Warning("Audio clip \"" + clip.name() + "\" cannot be converted for the device: " + SDL_GetError());
        return nullptr;
    }
    auto c = std::make_unique<Chunk>();
    const int inBytes = int(clip.data().size() * sizeof(std::int16_t));
    // SDL's resampler keeps its last 512 input frames back even after a flush; trailing silence
    // pushes them out, and the result is cut to the exact converted length below.
    const std::vector<std::int16_t> padding(size_t(2048 * clip.channels()), 0);
    bool ok = SDL_AudioStreamPut(stream, clip.data().data(), inBytes) == 0 &&
              SDL_AudioStreamPut(stream, padding.data(), int(padding.size() * sizeof(std::int16_t))) == 0 &&
              SDL_AudioStreamFlush(stream) == 0;
    // The buffer grows by what the stream offers, then shrinks to what it delivered; a negative
    // count marks the conversion as failed.
    while (ok) {
        const int available = SDL_AudioStreamAvailable(stream);
        if (available <= 0) break;
        const size_t have = c->bytes.size();
        c->bytes.resize(have + size_t(available));
        const int got = SDL_AudioStreamGet(stream, c->bytes.data() + have, available);
        ok = got >= 0;
        c->bytes.resize(have + size_t(std::max(got, 0)));
        if (got <= 0) break;
    }
    const size_t frameBytes = size_t(SDL_AUDIO_BITSIZE(m_format) / 8) * size_t(m_outputChannels);
    // Continuing that example, 22050 input frames become 22050 × 44100 / 44100 = 22050 output
    // frames, which is 88200 bytes in 16-bit stereo. Anything beyond is the padding's silence,
    // which would leave a gap in a loop.
    const auto frames = size_t(std::llround(double(clip.samples()) * m_frequency / sourceRate));
    if (c->bytes.size() > frames * frameBytes) c->bytes.resize(frames * frameBytes);
    ok = ok && !c->bytes.empty();
    SDL_FreeAudioStream(stream);
    // The chunk keeps a pointer into bytes, so the vector must not be resized from here on. Moving
    // the unique_ptr into the map leaves the buffer where it is.
    if (ok) c->chunk = m_mix.QuickLoad_RAW(c->bytes.data(), Uint32(c->bytes.size()));
    if (!ok || !c->chunk) {
        Log::Warning("Audio clip \"" + clip.name() + "\" cannot be converted for the device: " + SDL_GetError());
        return nullptr;
    }
    Mix_Chunk* chunk = c->chunk;
    m_chunks.emplace(key, std::move(c));
    return chunk;
}

// Measured from the converted bytes, so asking also fills the cache: 88200 bytes / 4 per frame /
// 44100 Hz = 0.5 s.
double SdlMixerBackend::PlayedSeconds(const AudioClip& clip, float pitch) {
    Mix_Chunk* chunk = ChunkFor(clip, pitch);
    if (!chunk) return 0;
    const double frameBytes = double(SDL_AUDIO_BITSIZE(m_format) / 8) * m_outputChannels;
    return double(chunk->alen) / frameBytes / m_frequency;
}

// Returns an idle channel, growing the mixer if there is none, or -1 at the limit. m_channels is
// resized along with it to keep the indices matched.
int SdlMixerBackend::FreeChannel() {
    int channel = m_mix.GroupAvailable(-1);
    if (channel >= 0) return channel;
    const int count = int(m_channels.size());
    if (count >= kMaxChannels) return -1;
    const int grown = m_mix.AllocateChannels(std::min(kMaxChannels, count * 2));
    m_channels.resize(size_t(grown));
    return m_mix.GroupAvailable(-1);
}

// A voice that ended by itself stays in the map until its channel is reused or it is stopped, so
// the slot's id and the mixer's own state are checked too.
int SdlMixerBackend::ChannelOf(VoiceId voice) const {
    auto it = m_voiceChannel.find(voice);
    if (it == m_voiceChannel.end()) return -1;
    const int channel = it->second;
    if (channel < 0 || size_t(channel) >= m_channels.size() || m_channels[size_t(channel)].id != voice) return -1;
    return m_mix.Playing(channel) ? channel : -1;
}

void SdlMixerBackend::ApplyVolume(int channel) {
    const Voice& v = m_channels[size_t(channel)];
    // A group can amplify up to 20 dB (a factor of 10), but a channel cannot exceed full volume,
    // so the product is capped at 1; a gain of 0.5 gives 64 of 128.
    const float gain = std::min(1.0f, Gain(v.volume, v.group.get()));
    m_mix.Volume(channel, int(std::lround(gain * MIX_MAX_VOLUME)));
}

// Returns 0, meaning no voice, when there is no clip, the conversion fails, no channel is free or
// the mixer refuses.
VoiceId SdlMixerBackend::Play(const AudioPlayRequest& request) {
    if (!request.clip) return 0;
    Mix_Chunk* chunk = ChunkFor(*request.clip, request.pitch);
    if (!chunk) return 0;
    const int channel = FreeChannel();
    if (channel < 0) {
        Log::Debug("Audio: every channel is busy; \"" + request.clip->name() + "\" not played");
        return 0;
    }
    // A channel is reused once its sound ends: its old voice id stops meaning anything.
    Voice& slot = m_channels[size_t(channel)];
    if (slot.id) m_voiceChannel.erase(slot.id);
    slot = {NewVoiceId(), request.volume, request.group};
    ApplyVolume(channel); // before it starts, so the first samples are already at the right level
    const bool loop = request.loop && !request.oneShot;
    // A loop count of -1 repeats until halted and 0 plays once; the last -1 sets no time limit.
    if (m_mix.PlayChannelTimed(channel, chunk, loop ? -1 : 0, -1) < 0) {
        Log::Warning("Audio clip \"" + request.clip->name() + "\" cannot be played: " + SDL_GetError());
        // Emptied so RefreshGains skips this channel; the id was not yet in the map.
        slot = {};
        return 0;
    }
    m_voiceChannel[slot.id] = channel;
    return slot.id;
}

// Going through ChannelOf keeps an old id from halting a newer sound that has since taken its
// channel.
void SdlMixerBackend::Stop(VoiceId voice) {
    const int channel = ChannelOf(voice);
    if (channel >= 0) m_mix.HaltChannel(channel);
    m_voiceChannel.erase(voice);
}

void SdlMixerBackend::StopAll() {
    m_mix.HaltChannel(-1);
    m_voiceChannel.clear();
    for (auto& v : m_channels) v = {};
}

bool SdlMixerBackend::IsPlaying(VoiceId voice) const { return ChannelOf(voice) >= 0; }

void SdlMixerBackend::SetVolume(VoiceId voice, float volume) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    m_channels[size_t(channel)].volume = volume;
    ApplyVolume(channel);
}

// This may also touch channels whose sound has ended, which is harmless because Play sets the
// volume again before starting.
void SdlMixerBackend::RefreshGains() {
    for (size_t c = 0; c < m_channels.size(); ++c)
        if (m_channels[c].id) ApplyVolume(int(c));
}

} // namespace engine
