#include "engine/audio/audio_mixer_group.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio.hpp"
#include "engine/audio/audio_mixer.hpp"

namespace engine {

void AudioMixerGroup::SetVolumeDb(float dB) {
    // 20·log10(0) is -inf and log10 of a negative volume is NaN: both mean "off" to whoever asked.
    const float v = std::isnan(dB) ? AudioMixer::kSilentDb : std::clamp(dB, AudioMixer::kSilentDb, AudioMixer::kMaxDb);
    if (v == m_volumeDb) return;
    m_volumeDb = v;
    Audio::Backend().RefreshGains();
}

float AudioMixerGroup::gain() const { return AudioMixer::DecibelToLinear(m_volumeDb); }

} // namespace engine
