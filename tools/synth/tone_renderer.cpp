/*
 * Additive synthesis into one buffer of doubles: note and noise calls sum samples into it through
 * Add, in any order and overlapping freely, and Finish reads the result out as floats. Each note
 * takes its partials and envelope settings from a fixed voice table. Levels inside the buffer have
 * no upper limit, because Finish scales the whole mix to the requested peak. Gains therefore
 * matter only relative to each other within a clip.
 */
#include "tone_renderer.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Ratio multiplies the note's frequency. Amplitudes need not sum to 1, since the finished mix is
// rescaled.
struct Partial {
    double ratio;
    double amplitude;
    double extraDecay; // per second, on top of the voice's own decay
    bool triangle = false;
};

struct Voice {
    double attack;
    double decay;       // ADSR decay time, seconds (when decayRate is 0)
    double sustain;     // ADSR sustain level
    double decayRate;   // exponential decay per second; 0 uses the ADSR body instead
    double release;
    double vibratoDepth; // fraction of the frequency
    std::vector<Partial> partials;
    double pitchDrop = 0; // kick: the pitch starts (1 + pitchDrop) times higher and falls
};

// The tables are filled by position, so field order in Voice and Partial matters. Voices with a
// decayRate leave decay and sustain at 0, as Envelope then ignores both. Pad's 1.004 partial beats
// slowly against the fundamental: at 440 Hz, 1.76 times a second.
const Voice& VoiceOf(Instrument i) {
    static const Voice pad{0.30, 0.60, 0.75, 0, 0.80, 0.0, {{1, 1, 0}, {2, 0.30, 0}, {3, 0.10, 0}, {1.004, 0.45, 0}}};
    static const Voice lead{0.015, 0.30, 0.55, 0, 0.25, 0.004, {{1, 1, 0, true}, {2, 0.12, 0}}};
    static const Voice pluck{0.004, 0, 0, 4.5, 0.10, 0.0, {{1, 1, 0}, {2, 0.45, 6}, {3, 0.20, 10}, {4, 0.08, 14}}};
    static const Voice mallet{0.003, 0, 0, 6.0, 0.10, 0.0, {{1, 1, 0}, {4, 0.22, 14}, {10, 0.04, 30}}};
    static const Voice bass{0.010, 0.25, 0.60, 0, 0.12, 0.0, {{1, 1, 0}, {2, 0.30, 2}, {3, 0.08, 4}}};
    static const Voice bell{0.002, 0, 0, 2.6, 0.30, 0.0,
                            {{1, 1, 0}, {2, 0.50, 2}, {3, 0.28, 4}, {4.16, 0.16, 6}, {5.43, 0.08, 9}}};
    static const Voice click{0.001, 0, 0, 55.0, 0.02, 0.0, {{1, 1, 0}, {2.7, 0.30, 30}}};
    static const Voice kick{0.002, 0, 0, 9.0, 0.05, 0.0, {{1, 1, 0}}, 2.5};
    switch (i) {
    case Instrument::Pad: return pad;
    case Instrument::Lead: return lead;
    case Instrument::Pluck: return pluck;
    case Instrument::Mallet: return mallet;
    case Instrument::Bass: return bass;
    case Instrument::Bell: return bell;
    case Instrument::Click: return click;
    case Instrument::Kick: return kick;
    }
    return pad;
}

// Phase is in radians. A cycle starts at -1, crosses 0 a quarter of the way through and peaks at 1
// halfway. A sine starts at 0 instead, but the attack also starts at 0 and hides the step.
double Triangle(double phase) {
    const double x = phase / kTwoPi - std::floor(phase / kTwoPi);
    return x < 0.5 ? 4 * x - 1 : 3 - 4 * x;
}

// A raised-cosine attack and release keep every note free of clicks.
double Envelope(const Voice& v, double t, double held) {
    double a = 1;
    if (t < v.attack) a = 0.5 - 0.5 * std::cos(std::numbers::pi * t / v.attack);
    double body;
    if (v.decayRate > 0) {
        body = std::exp(-v.decayRate * t);
    } else {
        const double td = t - v.attack;
        // Lead (attack 0.015, decay 0.30, sustain 0.55) at t = 0.165 has td = 0.15, half the
        // decay, so body is 1 - 0.45 * 0.5 = 0.775.
        body = td <= 0 ? 1 : td < v.decay ? 1 - (1 - v.sustain) * td / v.decay : v.sustain;
    }
    double r = 1;
    // The release multiplies a body that keeps running, so a note let go in mid-attack or
    // mid-decay fades from its current level without a jump.
    if (t > held) {
        const double x = std::min(1.0, (t - held) / v.release);
        r = 0.5 + 0.5 * std::cos(std::numbers::pi * x);
    }
    return a * body * r;
}

// Small deterministic generator so the noise is the same on every run and machine.
struct XorShift {
    // Must not be 0: the shifts and xors would then yield 0 forever. Nonzero states map to values
    // strictly between -1 and 1.
    std::uint32_t s;
    double Next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return double(s) / 2147483648.0 - 1.0;
    }
};

} // namespace

ToneRenderer::ToneRenderer(int sampleRate) : m_rate(sampleRate), m_loop(false) {}

ToneRenderer::ToneRenderer(int sampleRate, double loopSeconds)
    : m_rate(sampleRate), m_loop(true), m_buffer(size_t(std::lround(loopSeconds * sampleRate)), 0.0) {}

double ToneRenderer::Midi(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

void ToneRenderer::Add(long index, double value) {
    if (index < 0) return;
    if (m_loop) {
        if (m_buffer.empty()) return;
        // A tail past the end lands at the start: in a 44100-sample loop, index 44200 adds to
        // sample 100.
        m_buffer[size_t(index) % m_buffer.size()] += value;
        return;
    }
    if (size_t(index) >= m_buffer.size()) m_buffer.resize(size_t(index) + 1, 0.0);
    m_buffer[size_t(index)] += value;
}

void ToneRenderer::Note(Instrument instrument, double start, double duration, double hz, double gain) {
    Glide(instrument, start, duration, hz, hz, gain);
}

void ToneRenderer::Glide(Instrument instrument, double start, double duration, double fromHz, double toHz,
                         double gain) {
    const Voice& v = VoiceOf(instrument);
    const long first = std::lround(start * m_rate);
    // The release comes on top of the held time, so the sound outlasts `duration`.
    const long count = long(std::ceil((duration + v.release) * m_rate));
    std::vector<double> phases(v.partials.size(), 0.0);
    for (long n = 0; n < count; ++n) {
        const double t = double(n) / m_rate;
        const double env = Envelope(v, t, duration);
        double hz = fromHz;
        // Equal ratios in equal times: from 200 to 800 Hz, the halfway pitch is 400. The min holds
        // toHz through the release, and a zero duration stays at fromHz.
        if (toHz != fromHz && duration > 0) hz = fromHz * std::pow(toHz / fromHz, std::min(1.0, t / duration));
        // Kick starts at 3.5 times its pitch and is down to about 1.12 times after 0.1 s.
        if (v.pitchDrop > 0) hz *= 1 + v.pitchDrop * std::exp(-t * 30);
        // Vibrato fades in after a quarter second, as a singer's would.
        if (v.vibratoDepth > 0 && t > 0.25) hz *= 1 + v.vibratoDepth * std::min(1.0, (t - 0.25) * 4) * std::sin(kTwoPi * 5 * t);
        double s = 0;
        for (size_t k = 0; k < v.partials.size(); ++k) {
            const Partial& p = v.partials[k];
            // Phase is accumulated step by step because hz changes during the note; computing it
            // as hz * t would make the wave jump. It advances before the limit check so that a
            // partial dropping back under the limit resumes in step.
            phases[k] += kTwoPi * hz * p.ratio / m_rate;
            // Partials above the Nyquist limit would fold back as harsh tones.
            if (hz * p.ratio >= m_rate * 0.45) continue;
            const double w = p.triangle ? Triangle(phases[k]) : std::sin(phases[k]);
            s += w * p.amplitude * (p.extraDecay > 0 ? std::exp(-p.extraDecay * t) : 1.0);
        }
        Add(first + n, s * env * gain);
    }
}

void ToneRenderer::Noise(double start, double duration, double gain, double brightness, double decayPerSecond,
                         double grain, std::uint32_t seed) {
    // A seed of 0 is replaced because the generator cannot leave that state.
    XorShift rng{seed ? seed : 0x9e3779b9u};
    const long first = std::lround(start * m_rate);
    const long count = long(std::ceil(duration * m_rate));
    // Squaring gives finer control at the dull end: brightness 0.5 gives 2200 Hz, 1 gives 8200 Hz.
    const double cutoff = 200.0 + brightness * brightness * 8000.0;
    const double alpha = 1.0 - std::exp(-kTwoPi * cutoff / m_rate);
    double low = 0;
    double grainLevel = 1;
    long nextGrain = 0;
    for (long n = 0; n < count; ++n) {
        const double t = double(n) / m_rate;
        // One-pole low-pass: each sample moves by the fraction alpha towards the new random value.
        low += alpha * (rng.Next() - low);
        if (grain > 0 && n >= nextGrain) {
            // Grain levels lie between 0.3 and 1 and draw from the same generator as the noise, so
            // turning grain on also changes the noise sequence.
            grainLevel = 0.3 + 0.7 * std::abs(rng.Next());
            nextGrain = n + long(m_rate / grain);
        }
        double env = decayPerSecond > 0 ? std::exp(-decayPerSecond * t) : 1.0;
        // Rises over 4 ms and falls over the last 20 ms. Noise shorter than 24 ms never reaches
        // full level: 12 ms peaks at about half.
        const double edge = std::min({1.0, t / 0.004, (duration - t) / 0.02});
        env *= std::max(0.0, edge);
        Add(first + n, low * env * grainLevel * gain);
    }
}

std::vector<float> ToneRenderer::Finish(float peak) const {
    double loudest = 0;
    for (double s : m_buffer) loudest = std::max(loudest, std::abs(s));
    // A silent or empty buffer gets scale 0, which avoids dividing by zero.
    const double scale = loudest > 0 ? peak / loudest : 0;
    std::vector<float> out(m_buffer.size());
    for (size_t i = 0; i < m_buffer.size(); ++i) out[i] = float(m_buffer[i] * scale);
    // Loops skip the fade, as it would leave a dip at the seam. At 22050 Hz it covers 110 samples,
    // and the last one becomes exactly 0.
    if (!m_loop) {
        const size_t fade = std::min(out.size(), size_t(m_rate / 200));
        for (size_t i = 0; i < fade; ++i) out[out.size() - 1 - i] *= float(i) / float(fade);
    }
    return out;
}

} // namespace synth
