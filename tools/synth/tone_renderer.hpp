#pragma once
#include <cstdint>
#include <vector>

namespace synth {

/// Timbres the renderer knows; each is a few sine or triangle partials under an envelope.
enum class Instrument { Pad, Lead, Pluck, Mallet, Bass, Bell, Click, Kick };

/// Renders notes (seconds, Hz) into a mono buffer at one sample rate. A loop buffer has a fixed
/// length and wraps note tails to its start, so the clip repeats without a seam.
class ToneRenderer {
public:
    /// A one-shot buffer that grows to hold every tail.
    explicit ToneRenderer(int sampleRate);
    /// A loop of exactly `loopSeconds`.
    ToneRenderer(int sampleRate, double loopSeconds);

    int sampleRate() const { return m_rate; }

    /// One note starting at `start` seconds, held `duration` seconds, then released.
    void Note(Instrument instrument, double start, double duration, double hz, double gain);
    /// A note whose pitch slides exponentially from `fromHz` to `toHz` while held.
    void Glide(Instrument instrument, double start, double duration, double fromHz, double toHz, double gain);
    /// Filtered noise: `brightness` 0 (dull rumble) … 1 (hiss); `decayPerSecond` 0 holds, else
    /// decays exponentially; `grain` > 0 chops it into grains of that many per second.
    void Noise(double start, double duration, double gain, double brightness, double decayPerSecond,
               double grain, std::uint32_t seed);

    /// The buffer scaled so its loudest sample is `peak` (0..1), with a short fade at the end of a
    /// one-shot so it never ends on a click.
    std::vector<float> Finish(float peak) const;

    /// Frequency of a MIDI note number (69 = A4 = 440 Hz).
    static double Midi(double note);

private:
    void Add(long index, double value);

    int m_rate;
    bool m_loop;
    std::vector<double> m_buffer;
};

} // namespace synth
