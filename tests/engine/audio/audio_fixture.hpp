#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/audio.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/core/world.hpp"

namespace audio_test {

/// A clean world, clock and mixer, and a fresh recording backend for each test.
class AudioFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        engine::Time::Reset();
        engine::Log::SetEcho(false);
        engine::Log::Clear();
        engine::AudioMixer::Main().ResetVolumes();
        engine::AudioClip::ClearCache();
        recorder = &engine::Audio::UseNull();
    }
    void TearDown() override {
        engine::World::Reset();
        engine::AudioMixer::Main().ResetVolumes();
        engine::Audio::UseNull();
        engine::Log::SetEcho(true);
    }
    /// A mono clip of `seconds` of a quiet square wave at 22050 Hz.
    static std::shared_ptr<engine::AudioClip> Tone(std::string name, float seconds) {
        std::vector<std::int16_t> s(size_t(seconds * 22050));
        for (size_t i = 0; i < s.size(); ++i) s[i] = (i / 25) % 2 ? 2000 : -2000;
        return engine::AudioClip::FromSamples(std::move(name), std::move(s), 22050);
    }
    /// Advances the engine clock frame by frame (60 frames a second).
    static void Run(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60) engine::World::Get().Step(1.0f / 60);
    }

    engine::NullAudioBackend* recorder = nullptr;
};

/// Bytes of a PCM WAV file with the given header fields and data.
inline std::vector<std::uint8_t> WavBytes(int channels, int rate, int bits, const std::vector<std::uint8_t>& data,
                                          int formatTag = 1) {
    std::vector<std::uint8_t> out;
    auto put = [&](std::uint32_t v, int n) {
        for (int i = 0; i < n; ++i) out.push_back(std::uint8_t((v >> (8 * i)) & 0xff));
    };
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i) out.push_back(std::uint8_t(t[i]));
    };
    const int blockAlign = channels * bits / 8;
    tag("RIFF");
    put(std::uint32_t(36 + data.size()), 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);
    put(std::uint32_t(formatTag), 2);
    put(std::uint32_t(channels), 2);
    put(std::uint32_t(rate), 4);
    put(std::uint32_t(rate * blockAlign), 4);
    put(std::uint32_t(blockAlign), 2);
    put(std::uint32_t(bits), 2);
    tag("data");
    put(std::uint32_t(data.size()), 4);
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

} // namespace audio_test
