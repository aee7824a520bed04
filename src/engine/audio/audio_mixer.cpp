/*
 * Keeps named groups and the parameter names through which their volume is set in decibels.
 * SetFloat and GetFloat look up the parameter and act on the group it shares with m_groupList, so
 * everyone holding that group sees the change. The two converters translate between decibels and
 * linear gain.
 */
#include "engine/audio/audio_mixer.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/log.hpp"

namespace engine {

AudioMixer& AudioMixer::Main() {
    static AudioMixer* mixer = [] {
        auto* m = new AudioMixer("Main");
        m->AddGroup(kMusicGroup, kMusicVolume);
        m->AddGroup(kSfxGroup, kSfxVolume);
        return m;
    }();
    return *mixer;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(std::string groupName, std::string exposedParameter) {
    // Names stay unique. For a repeated name the existing group comes back and the parameter
    // passed with it is not registered.
    if (auto existing = FindGroup(groupName)) return existing;
    auto group = std::make_shared<AudioMixerGroup>(std::move(groupName));
    m_groupList.push_back(group);
    if (!exposedParameter.empty()) m_exposed.push_back({std::move(exposedParameter), group});
    return group;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(std::string_view groupName) const {
    for (const auto& g : m_groupList)
        if (g->name() == groupName) return g;
    return nullptr;
}

const AudioMixer::Exposed* AudioMixer::FindParameter(std::string_view parameter) const {
    for (const auto& e : m_exposed)
        if (e.parameter == parameter) return &e;
    return nullptr;
}

bool AudioMixer::SetFloat(std::string_view parameter, float dB) {
    const Exposed* e = FindParameter(parameter);
    if (!e) {
        Log::Warning("Audio mixer \"" + m_name + "\" has no exposed parameter \"" + std::string(parameter) + "\"");
        return false;
    }
    e->group->SetVolumeDb(dB);
    return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& dB) const {
    const Exposed* e = FindParameter(parameter);
    // Unlike SetFloat this logs nothing, and dB keeps the caller's value.
    if (!e) return false;
    dB = e->group->volumeDb();
    return true;
}

void AudioMixer::ResetVolumes() {
    for (const auto& g : m_groupList) g->SetVolumeDb(0);
}

float AudioMixer::DecibelToLinear(float dB) {
    // The off volume 0.0001 arrives as 20·log10(0.0001), a hair above or below -80 depending on
    // rounding; both must be silence.
    if (!(dB > kSilentDb + 0.001f)) return 0.0f;
    // 0 dB gives 1 and -20 dB gives 0.1. NaN never gets here, as the negated test above turns it
    // into silence.
    return std::pow(10.0f, dB / 20.0f);
}

float AudioMixer::LinearToDecibel(float linear) {
    // Zero, negative and NaN input stop here, before the logarithm. 0.5 gives about -6 dB.
    if (!(linear > 0)) return kSilentDb;
    return std::max(kSilentDb, 20.0f * std::log10(linear));
}

} // namespace engine
