#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_backend.hpp"

namespace engine {

/// One thing the null backend was asked to do.
struct AudioRecord {
    enum class Kind { Play, OneShot, Stop };
    Kind kind = Kind::Play;
    VoiceId voice = 0;
    std::string clip;   ///< clip name
    std::string group;  ///< mixer group name, empty when none
    std::string source; ///< name of the object that played it
    float volume = 1;   ///< source volume asked for
    float gain = 1;     ///< what it is heard at: volume × group gain when it started
    float pitch = 1;    ///< as asked (playback uses AudioBackend::PlaybackPitch)
    bool loop = false;
    double time = 0;    ///< Time::realtimeSinceStartup when it happened, seconds
};

/// Plays nothing and records everything: headless runs and tests. A voice lasts its clip's
/// length divided by its pitch on the engine clock (forever when it loops), so "is it still
/// playing" reads the same as with a device, and exactly repeatably on the virtual clock.
class NullAudioBackend : public AudioBackend {
public:
    std::string_view Name() const override { return "null"; }
    VoiceId Play(const AudioPlayRequest& request) override;
    void Stop(VoiceId voice) override;
    void StopAll() override;
    bool IsPlaying(VoiceId voice) const override;
    void SetVolume(VoiceId voice, float volume) override;
    void RefreshGains() override;

    /// Plays, one-shots and stops in order (the older half is dropped when the bound is reached).
    const std::vector<AudioRecord>& records() const { return m_records; }
    /// How many records are kept (20000 unless set): a long run that reads none keeps few.
    void SetKeptRecords(std::size_t records);
    void ClearRecords() { m_records.clear(); }
    /// Plays and one-shots of `clip` (every clip when empty).
    int CountPlays(std::string_view clip = {}) const;
    /// The latest play or one-shot of `clip` (of any clip when empty), or null.
    const AudioRecord* LastPlay(std::string_view clip = {}) const;
    /// Clip names of the voices playing now, oldest first.
    std::vector<std::string> PlayingClips() const;
    /// Gain a playing voice is heard at now (volume × current group gain); 0 when not playing.
    float CurrentGain(VoiceId voice) const;

private:
    std::size_t m_maxRecords = 20000;
    struct Voice {
        VoiceId id;
        AudioPlayRequest request;
        double end; ///< clock time it ends; infinity when looping
    };
    const Voice* Find(VoiceId id) const;
    void Record(AudioRecord::Kind kind, VoiceId id, const AudioPlayRequest& request);
    void Prune();

    std::vector<Voice> m_voices;
    std::vector<AudioRecord> m_records;
};

} // namespace engine
