#pragma once
#include <cstdint>
#include <vector>

namespace synth {

/// A 16-bit PCM mono WAV file.
class WavFile {
public:
    /// The file's bytes for `samples` (-1..1, clamped) at `sampleRate` Hz.
    static std::vector<std::uint8_t> Encode(const std::vector<float>& samples, int sampleRate);
};

} // namespace synth
