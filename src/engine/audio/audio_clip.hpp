#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A sound held in memory as 16-bit samples (interleaved when it has two channels).
class AudioClip {
public:
    /// The clip content/sounds/<name>.wav, decoded once and cached by name. Null when the file is
    /// missing or not a usable WAV; that is logged once per name.
    static std::shared_ptr<AudioClip> Load(std::string_view name);
    /// Decodes WAV bytes; null, with a log line naming `name`, when they are not a usable WAV.
    static std::shared_ptr<AudioClip> FromWav(std::string name, const void* data, size_t size);
    /// Decodes a WAV file (its size checked against the content cap first); null, with a log
    /// line naming `name`, when it cannot be read or is not a usable WAV.
    static std::shared_ptr<AudioClip> FromWavFile(std::string name, const std::filesystem::path& file);
    /// A clip made in memory: `frames` × `channels` samples at `frequency` Hz.
    static std::shared_ptr<AudioClip> FromSamples(std::string name, std::vector<std::int16_t> samples, int frequency,
                                                  int channels = 1);
    /// Forgets every cached clip (and every remembered failure) so the next Load reads the disk.
    static void ClearCache();

    AudioClip(std::string name, std::vector<std::int16_t> samples, int frequency, int channels);
    // The samples are viewed where they are held, so a copy would view the original's.
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;
    /// Frees a decoder's sample buffer.
    struct DecodedFree {
        void operator()(std::uint8_t* buffer) const;
    };
    using Decoded = std::unique_ptr<std::uint8_t, DecodedFree>;
    /// A clip that keeps the decoder's buffer of `count` 16-bit samples as its own.
    AudioClip(std::string name, Decoded buffer, size_t count, int frequency, int channels);

    const std::string& name() const { return m_name; }
    int frequency() const { return m_frequency; }   ///< Hz
    int channels() const { return m_channels; }
    int samples() const { return int(m_data.size() / size_t(m_channels)); } ///< frames per channel
    float length() const { return float(samples()) / float(m_frequency); } ///< seconds
    std::span<const std::int16_t> data() const { return m_data; }
    /// Unique for the life of the program; caches of converted sound are keyed by it.
    std::uint64_t id() const { return m_id; }

private:
    std::string m_name;
    // One of the two holds the samples: a clip made in memory, or the decoder's own buffer.
    std::vector<std::int16_t> m_owned;
    Decoded m_decoded;
    std::span<const std::int16_t> m_data;
    int m_frequency;
    int m_channels;
    std::uint64_t m_id;
};

} // namespace engine
