/*
 * Turns play, stop and volume changes on a component into voices of the shared audio backend. Play
 * holds a single replaceable voice in m_voice, while PlayOneShot adds overlapping voices to
 * m_oneShots, each with its own scale. Update pushes a new volume to both kinds when it differs
 * from m_appliedVolume. Disabling, destroying and Stop all end in StopVoices.
 */
#include "engine/audio/audio_source.hpp"

#include <algorithm>

#include "engine/audio/audio.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"

namespace engine {

VoiceId AudioSource::Start(const std::shared_ptr<AudioClip>& c, float vol, bool looping, bool oneShot) {
    AudioPlayRequest request;
    request.clip = c;
    request.group = outputAudioMixerGroup;
    request.volume = vol;
    request.pitch = pitch;
    request.loop = looping;
    request.oneShot = oneShot;
    request.source = name();
    return Audio::Backend().Play(request);
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Log::Warning("Audio source \"" + name() + "\" is disabled; it cannot play");
        return;
    }
    AudioBackend& backend = Audio::Backend();
    // Stopped before the clip check, so Play with no clip still silences the earlier voice.
    if (m_voice) backend.Stop(m_voice);
    m_voice = 0;
    if (!clip) return;
    m_voice = Start(clip, volume, loop, false);
    // The voice started at this volume, so Update has nothing to push until it changes.
    m_appliedVolume = volume;
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
    if (!isActiveAndEnabled()) {
        Log::Warning("Audio source \"" + name() + "\" is disabled; it cannot play");
        return;
    }
    if (!oneShot) return;
    AudioBackend& backend = Audio::Backend();
    // Ended one-shots are dropped here, otherwise the list would grow with each shot.
    std::erase_if(m_oneShots, [&backend](const auto& v) { return !backend.IsPlaying(v.first); });
    // The scale is kept apart from the volume: 0.5 with scale 0.4 starts at 0.2, and raising
    // volume to 1 later gives 0.4.
    if (VoiceId id = Start(oneShot, volume * volumeScale, false, true)) m_oneShots.emplace_back(id, volumeScale);
}

void AudioSource::StopVoices() {
    AudioBackend& backend = Audio::Backend();
    if (m_voice) backend.Stop(m_voice);
    m_voice = 0;
    for (const auto& v : m_oneShots) backend.Stop(v.first);
    m_oneShots.clear();
}

void AudioSource::Stop() { StopVoices(); }

bool AudioSource::isPlaying() const {
    const AudioBackend& backend = Audio::Backend();
    if (m_voice && backend.IsPlaying(m_voice)) return true;
    return std::any_of(m_oneShots.begin(), m_oneShots.end(), [&backend](const auto& v) { return backend.IsPlaying(v.first); });
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { StopVoices(); }

void AudioSource::OnDestroy() { StopVoices(); }

void AudioSource::Update() {
    if (volume == m_appliedVolume) return;
    m_appliedVolume = volume;
    AudioBackend& backend = Audio::Backend();
    if (m_voice) backend.SetVolume(m_voice, volume);
    for (const auto& v : m_oneShots) backend.SetVolume(v.first, volume * v.second);
}

} // namespace engine
