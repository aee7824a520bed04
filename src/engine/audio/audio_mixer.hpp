#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_mixer_group.hpp"

namespace engine {

/// A mixer: output groups whose volumes are exposed as named parameters in decibels.
class AudioMixer {
public:
    static constexpr float kSilentDb = -80.0f; ///< this volume and below is silence
    static constexpr float kMaxDb = 20.0f;
    static constexpr const char* kMusicGroup = "Music";
    static constexpr const char* kSfxGroup = "Sfx";
    static constexpr const char* kMusicVolume = "MusicVolume";
    static constexpr const char* kSfxVolume = "SfxVolume";

    /// The game's mixer: group "Music" exposed as "MusicVolume" and group "Sfx" exposed as
    /// "SfxVolume", both at 0 dB at start.
    static AudioMixer& Main();

    explicit AudioMixer(std::string name) : m_name(std::move(name)) {}
    const std::string& name() const { return m_name; }

    /// Adds a group whose volume is the parameter `exposedParameter`; an existing group of that
    /// name is returned as it is.
    std::shared_ptr<AudioMixerGroup> AddGroup(std::string groupName, std::string exposedParameter);
    /// The group of that name, or null.
    std::shared_ptr<AudioMixerGroup> FindGroup(std::string_view groupName) const;
    const std::vector<std::shared_ptr<AudioMixerGroup>>& groups() const { return m_groupList; }

    /// Sets an exposed volume, decibels; false (and a warning) when no group exposes `parameter`.
    bool SetFloat(std::string_view parameter, float dB);
    /// Reads an exposed volume, decibels; false when no group exposes `parameter`.
    bool GetFloat(std::string_view parameter, float& dB) const;
    /// Every group back to 0 dB (a fresh run, tests).
    void ResetVolumes();

    /// 10^(dB/20); exactly 0 at kSilentDb and below.
    static float DecibelToLinear(float dB);
    /// 20·log10(linear), never below kSilentDb (so 0 and 0.0001 both give -80).
    static float LinearToDecibel(float linear);

private:
    struct Exposed {
        std::string parameter;
        std::shared_ptr<AudioMixerGroup> group;
    };
    const Exposed* FindParameter(std::string_view parameter) const;

    std::string m_name;
    std::vector<std::shared_ptr<AudioMixerGroup>> m_groupList;
    std::vector<Exposed> m_exposed;
};

} // namespace engine
