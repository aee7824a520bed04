/*
 * Turns WAV data or raw samples into clips of interleaved native-endian 16-bit samples and keeps
 * those loaded by name in a cache shared by the whole process. A load by name goes from the cache
 * to the content folder, then through the file checks to the decoder, which the in-memory path
 * also uses. Failures come back as null with a log line instead of an exception. The cache and the
 * id counter are plain shared state without a lock, so calls that touch them must not overlap
 * between threads.
 */
#include "engine/audio/audio_clip.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <map>

#include "engine/core/file_text.hpp"
#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"

namespace engine {
namespace {

// Allocated once and not deleted, so cached clips do not release their SDL buffers during static
// teardown. The transparent comparator lets a string_view be looked up without building a string.
std::map<std::string, std::shared_ptr<AudioClip>, std::less<>>& Cache() {
    static auto* cache = new std::map<std::string, std::shared_ptr<AudioClip>, std::less<>>();
    return *cache;
}

// The first id is 1, so 0 is not given to a clip.
std::uint64_t NextClipId() {
    static std::uint64_t next = 0;
    return ++next;
}

} // namespace

AudioClip::AudioClip(std::string name, std::vector<std::int16_t> samples, int frequency, int channels)
    : m_name(std::move(name)), m_owned(std::move(samples)), m_data(m_owned), m_frequency(frequency),
      m_channels(channels), m_id(NextClipId()) {}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::vector<std::int16_t> samples, int frequency,
                                                  int channels) {
    // The channel test comes before the modulo, which would otherwise divide by zero. Five samples
    // in two channels are refused because the last frame is incomplete; an empty vector passes and
    // gives a clip of length 0.
    if (frequency <= 0 || channels <= 0 || samples.size() % size_t(channels) != 0) {
        Log::Warning("Audio clip \"" + name + "\": bad sample layout");
        return nullptr;
    }
    return std::make_shared<AudioClip>(std::move(name), std::move(samples), frequency, channels);
}

void AudioClip::DecodedFree::operator()(std::uint8_t* buffer) const { SDL_FreeWAV(buffer); }

// `count` is in samples over all channels, not bytes or frames. The view is built from m_decoded,
// which therefore has to be declared before m_data in the class.
AudioClip::AudioClip(std::string name, Decoded buffer, size_t count, int frequency, int channels)
    : m_name(std::move(name)), m_decoded(std::move(buffer)),
      m_data(reinterpret_cast<const std::int16_t*>(m_decoded.get()), count), m_frequency(frequency),
      m_channels(channels), m_id(NextClipId()) {}

namespace {

// Decodes from `rw` (closed here), for a file and for bytes in memory alike.
std::shared_ptr<AudioClip> DecodeWav(std::string name, SDL_RWops* rw) {
    SDL_AudioSpec wav;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // The 1 makes SDL close `rw` whether or not decoding succeeds, so callers must not close it.
    if (!rw || !SDL_LoadWAV_RW(rw, 1, &wav, &buffer, &length)) {
        Log::Warning("Audio clip \"" + name + "\" is not a usable WAV file: " + SDL_GetError());
        return nullptr;
    }
    // Owned from here on, so every return below frees the buffer or hands it to the clip.
    AudioClip::Decoded decoded(buffer);
    const int channels = wav.channels;
    const int frequency = wav.freq;
    if (channels > 0 && frequency > 0 && wav.format == AUDIO_S16SYS) {
        // Already the engine's format (every clip the game ships): the decoder's buffer is kept
        // as it is, without copying the whole sound again at every start.
        const size_t count = length / sizeof(std::int16_t);
        // Drops an incomplete last frame: 7 samples in 2 channels become 6.
        const size_t whole = count - count % size_t(channels);
        if (whole == 0) {
            Log::Warning("Audio clip \"" + name + "\" is not a usable WAV file: it holds no samples");
            return nullptr;
        }
        return std::make_shared<AudioClip>(std::move(name), std::move(decoded), whole, frequency, channels);
    }
    // One sample format inside the engine: every backend converts from 16-bit only.
    std::vector<std::int16_t> samples;
    bool ok = channels > 0 && frequency > 0;
    if (ok) {
        // Rate and channel count are the same on both sides, so only the sample format changes.
        SDL_AudioStream* stream =
            SDL_NewAudioStream(wav.format, wav.channels, wav.freq, AUDIO_S16SYS, wav.channels, wav.freq);
        // Without the flush, the stream could hold back the last samples while waiting for more
        // input.
        ok = stream && SDL_AudioStreamPut(stream, buffer, int(length)) == 0 && SDL_AudioStreamFlush(stream) == 0;
        if (ok) {
            const int available = SDL_AudioStreamAvailable(stream);
            samples.resize(size_t(available) / sizeof(std::int16_t));
            const int got = available > 0 ? SDL_AudioStreamGet(stream, samples.data(), available) : 0;
            ok = got >= 0;
            // Get returns bytes, or a negative number on failure. Trimming to that count leaves no
            // zero padding if fewer bytes arrive than were announced.
            samples.resize(size_t(std::max(got, 0)) / sizeof(std::int16_t));
        }
        if (stream) SDL_FreeAudioStream(stream);
    }
    // The converted copy is complete, so the source buffer goes before the clip is built; `buffer`
    // dangles after this.
    decoded.reset();
    if (!ok) {
        Log::Warning("Audio clip \"" + name + "\" is not a usable WAV file: cannot convert its samples (" +
                     SDL_GetError() + ")");
        return nullptr;
    }
    samples.resize(samples.size() - samples.size() % size_t(channels));
    if (samples.empty()) {
        Log::Warning("Audio clip \"" + name + "\" is not a usable WAV file: it holds no samples");
        return nullptr;
    }
    return std::make_shared<AudioClip>(std::move(name), std::move(samples), frequency, channels);
}

} // namespace

std::shared_ptr<AudioClip> AudioClip::FromWav(std::string name, const void* data, size_t size) {
    if (!data || size == 0) {
        Log::Warning("Audio clip \"" + name + "\" is not a usable WAV file: it is empty");
        return nullptr;
    }
    // SDL reads the caller's bytes in place, but only during this call; the clip keeps its own
    // samples.
    return DecodeWav(std::move(name), SDL_RWFromConstMem(data, int(size)));
}

std::shared_ptr<AudioClip> AudioClip::FromWavFile(std::string name, const std::filesystem::path& file) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec) {
        Log::Warning("Audio clip \"" + name + "\" cannot be read: " + file.string());
        return nullptr;
    }
    // Checked from the file size alone, before any content is read into memory.
    if (size > Resources::kMaxFileBytes) {
        Log::Error(FileText::TooLargeMessage("content file", file.string(), size, Resources::kMaxFileBytes) +
                   "; it is left out");
        return nullptr;
    }
    if (size == 0) {
        Log::Warning("Audio clip \"" + name + "\" is not a usable WAV file: it is empty");
        return nullptr;
    }
    // The decoder reads the file itself: no copy of the whole file held in between.
    return DecodeWav(std::move(name), SDL_RWFromFile(file.string().c_str(), "rb"));
}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view name) {
    auto& cache = Cache();
    // A hit may be null: that is a remembered failure, returned without another disk read or log
    // line.
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    std::shared_ptr<AudioClip> clip;
    // Resources refuses names that would climb out of the content folder, as for any content.
    const std::string file = "sounds/" + std::string(name) + ".wav";
    if (auto path = Resources::Find(file))
        clip = FromWavFile(std::string(name), *path);
    else
        Log::Warning("Audio clip \"" + std::string(name) + "\" not found: no file " + file + " under " +
                     Resources::ContentRoot().string());
    cache.emplace(std::string(name), clip);
    return clip;
}

// Clips still held elsewhere stay valid through their shared pointers; a later Load of the same
// name makes a separate clip with a new id.
void AudioClip::ClearCache() { Cache().clear(); }

} // namespace engine
