#pragma once
#include <string>

namespace engine {

/// One output group of a mixer: every sound routed to it is scaled by the group's volume.
class AudioMixerGroup {
public:
    explicit AudioMixerGroup(std::string name) : m_name(std::move(name)) {}

    const std::string& name() const { return m_name; }
    /// Volume in decibels, -80 (silent) … 20; 0 leaves the sound as it is.
    float volumeDb() const { return m_volumeDb; }
    /// Clamped to -80 … 20 dB; a value that is not a number (log of a negative volume) counts as
    /// silent. Sounds already playing in the group follow at once.
    void SetVolumeDb(float dB);
    /// Linear factor of the volume: 10^(dB/20), and exactly 0 at -80 dB.
    float gain() const;

private:
    std::string m_name;
    float m_volumeDb = 0;
};

} // namespace engine
