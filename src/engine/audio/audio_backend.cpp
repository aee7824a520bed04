#include "engine/audio/audio_backend.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/time.hpp"

namespace engine {

float AudioBackend::Gain(float volume, const AudioMixerGroup* group) {
    if (Application::isPaused) return 0.0f;
    const float v = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    return group ? v * group->gain() : v;
}

float AudioBackend::PlaybackPitch(float pitch) {
    // Below a quarter speed a resampled clip grows without bound and is unrecognisable anyway.
    if (std::isnan(pitch)) return 1.0f;
    return std::clamp(pitch, 0.25f, 3.0f);
}

VoiceId AudioBackend::NewVoiceId() {
    static VoiceId next = 0;
    return ++next;
}

} // namespace engine
