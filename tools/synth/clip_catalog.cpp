/*
 * Holds the recipes for the sound effects and music loops, each a name, a kind, a description and
 * a function that renders samples at a given rate. The effect functions place notes, glides and
 * noise at times in seconds on a ToneRenderer, and Finish returns the samples. Compose does the
 * same for a whole loop described by a Song. Build only stores the functions, so nothing is
 * rendered until a caller runs one. Random choices in the melodies come from fixed seeds, so a
 * recipe repeats exactly.
 */
#include "clip_catalog.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "tone_renderer.hpp"

namespace synth {
namespace {

using I = Instrument;

// Pitches are written as MIDI note numbers and converted here; fractions are allowed, as in the
// glide down to 63.5.
double M(double note) { return ToneRenderer::Midi(note); }

// ---- sound effects ----------------------------------------------------------------------------

std::vector<float> Click(int rate, double hz, double toneNote) {
    // hz is a plain frequency while toneNote is a MIDI note. The tone enters 2 ms in, while the 4
    // ms click is still sounding, so the two fuse.
    ToneRenderer r(rate);
    r.Note(I::Click, 0, 0.004, hz, 0.6);
    r.Note(I::Pluck, 0.002, 0.04, M(toneNote), 0.5);
    return r.Finish(0.8f);
}

// The order of the notes sets the direction: 79 then 74 falls, 84 then 91 rises. The first is
// timed to end at 0.05 s, 20 ms before the second starts.
std::vector<float> TwoBlips(int rate, double first, double second, I instrument) {
    ToneRenderer r(rate);
    r.Note(I::Click, 0, 0.004, 1800, 0.25);
    r.Note(instrument, 0, 0.05, M(first), 0.7);
    r.Note(instrument, 0.07, 0.08, M(second), 0.7);
    return r.Finish(0.8f);
}

// Notes start step seconds apart and overlap when hold is longer. Three notes with step 0.05 and
// hold 0.08 start at 0, 0.05 and 0.10 s.
std::vector<float> Arpeggio(int rate, std::vector<double> notes, double step, I instrument, double hold) {
    ToneRenderer r(rate);
    for (size_t i = 0; i < notes.size(); ++i) r.Note(instrument, step * double(i), hold, M(notes[i]), 0.6);
    return r.Finish(0.8f);
}

// The noise outlasts the rising glide by 20 ms, so the swish ends on air, not on a pitch.
std::vector<float> PanelSwish(int rate) {
    ToneRenderer r(rate);
    r.Glide(I::Lead, 0, 0.10, 500, 1100, 0.5);
    r.Noise(0, 0.12, 0.35, 0.8, 12, 0, 17);
    return r.Finish(0.75f);
}

// Needs at least one note, since the quiet pad is pitched an octave below the first.
std::vector<float> Correct(int rate, std::vector<double> notes) {
    ToneRenderer r(rate);
    for (size_t i = 0; i < notes.size(); ++i) r.Note(I::Bell, 0.07 * double(i), 0.18, M(notes[i]), 0.6);
    r.Note(I::Pad, 0, 0.12, M(notes.front() - 12), 0.15);
    return r.Finish(0.8f);
}

// The second tone sags by one and a half semitones over a bass an octave lower. For 64 and 61 the
// glide runs from 61 to 59.5 above bass note 49.
std::vector<float> Wrong(int rate, double fromNote, double toNote) {
    ToneRenderer r(rate);
    r.Note(I::Lead, 0, 0.09, M(fromNote), 0.55);
    r.Glide(I::Lead, 0.11, 0.16, M(toNote), M(toNote - 1.5), 0.6);
    r.Note(I::Bass, 0.11, 0.12, M(toNote - 12), 0.35);
    return r.Finish(0.7f);
}

// The second note is longer and louder, so the ear rests on the upper pitch.
std::vector<float> Coin(int rate, double first, double second) {
    ToneRenderer r(rate);
    r.Note(I::Bell, 0, 0.06, M(first), 0.55);
    r.Note(I::Bell, 0.07, 0.22, M(second), 0.65);
    return r.Finish(0.75f);
}

// Four plucked notes, doubled an octave higher by bells, climb 0.11 s apart; the held chord enters
// at 0.46 s, just after the next step would fall.
std::vector<float> WinJingle(int rate) {
    ToneRenderer r(rate);
    const double arp[] = {60, 64, 67, 72};
    for (int i = 0; i < 4; ++i) {
        r.Note(I::Pluck, 0.11 * i, 0.12, M(arp[i]), 0.5);
        r.Note(I::Bell, 0.11 * i, 0.10, M(arp[i] + 12), 0.22);
    }
    for (double n : {60.0, 64.0, 67.0, 72.0}) r.Note(I::Pad, 0.46, 0.7, M(n), 0.25);
    r.Note(I::Lead, 0.46, 0.6, M(76), 0.35);
    r.Note(I::Bass, 0.46, 0.6, M(48), 0.4);
    // Even steps play note 88 and odd ones 91, a light trill over the held chord.
    for (int i = 0; i < 5; ++i) r.Note(I::Bell, 0.5 + 0.08 * i, 0.05, M(84 + (i % 2 ? 7 : 4)), 0.12);
    return r.Finish(0.85f);
}

std::vector<float> LoseJingle(int rate) {
    ToneRenderer r(rate);
    const double line[] = {67, 66, 65};
    for (int i = 0; i < 3; ++i) r.Note(I::Lead, 0.22 * i, 0.18, M(line[i]), 0.5);
    r.Glide(I::Lead, 0.66, 0.55, M(64), M(63.5), 0.55);
    for (double n : {52.0, 55.0, 59.0}) r.Note(I::Pad, 0.66, 0.55, M(n), 0.22);
    r.Note(I::Bass, 0.66, 0.5, M(40), 0.45);
    return r.Finish(0.8f);
}

// The second, quieter note is a fifth higher and enters before the first has run its length, so it
// reads as one bounce.
std::vector<float> BallDrop(int rate) {
    ToneRenderer r(rate);
    r.Note(I::Click, 0, 0.004, 900, 0.3);
    r.Note(I::Mallet, 0, 0.08, M(67), 0.6);
    r.Note(I::Mallet, 0.05, 0.08, M(74), 0.35);
    return r.Finish(0.75f);
}

std::vector<float> Confetti(int rate) {
    ToneRenderer r(rate);
    r.Noise(0, 0.18, 0.6, 0.9, 18, 0, 99);
    r.Note(I::Kick, 0, 0.05, 90, 0.5);
    const double sparkle[] = {84, 88, 91, 96, 91, 96};
    // The sparkles begin 0.06 s in, once the kick's 0.05 s is over, while the noise burst is still
    // running.
    for (int i = 0; i < 6; ++i) r.Note(I::Bell, 0.06 + 0.06 * i, 0.05, M(sparkle[i]), 0.25);
    return r.Finish(0.8f);
}

// Two noise layers of equal length but different settings are mixed, the second much quieter.
std::vector<float> SandCut(int rate) {
    ToneRenderer r(rate);
    r.Noise(0, 0.35, 0.8, 0.35, 0, 40, 4242);
    r.Noise(0, 0.35, 0.25, 0.9, 3, 90, 777);
    return r.Finish(0.6f);
}

// ---- music loops -------------------------------------------------------------------------------

struct Chord {
    int root;                // semitones above the key
    std::vector<int> tones;  // intervals above the root
};
const std::vector<int> kMajor{0, 4, 7};
const std::vector<int> kMinor{0, 3, 7};

// Build fills this by position, so a field added or moved here silently shifts the values in each
// song; melodyGain is last so that it can be left out.
struct Song {
    int key;                  // MIDI note of the tonic, octave 4
    bool minorScale;
    double bpm;
    int bars;
    int chordsPerBar;         // 1 or 2
    std::vector<Chord> chords;
    I arp;                    // eighth-note arpeggio voice; Pad for none
    I melody;
    bool kick;
    bool shaker;
    std::uint32_t seed;
    double melodyGain = 0.5;
};

// Rhythms of one bar of melody: (start beat, length in beats).
const std::vector<std::vector<std::pair<double, double>>> kRhythms{
    {{0, 1}, {1, 1}, {2, 1.5}, {3.5, 0.5}},
    {{0, 1.5}, {1.5, 0.5}, {2, 2}},
    {{0, 0.5}, {0.5, 0.5}, {1, 1}, {2, 1}, {3, 1}},
    {{0, 2}, {2, 1}, {3, 1}},
    {{0, 1}, {1.5, 0.5}, {2, 0.5}, {2.5, 1.5}},
};

// Overflow wraps modulo 2^32 by design. The low 8 bits are dropped because in a generator of this
// kind they repeat after very short periods.
struct Lcg {
    std::uint32_t s;
    std::uint32_t Next() {
        s = s * 1664525u + 1013904223u;
        return s >> 8;
    }
};

std::vector<float> Compose(const Song& song, int rate) {
    // Four beats to a bar: at 96 bpm a beat is 0.625 s and a bar 2.5 s, so four bars make a 10 s
    // loop.
    const double beat = 60.0 / song.bpm;
    const double bar = 4 * beat;
    ToneRenderer r(rate, bar * song.bars);
    Lcg rng{song.seed};

    const std::vector<int> scale = song.minorScale ? std::vector<int>{0, 3, 5, 7, 10} : std::vector<int>{0, 2, 4, 7, 9};
    std::vector<int> melodyNotes;
    // The key's pentatonic scale, a fourth above the tonic to two octaves up: it has no half
    // steps, so a passing note never grates against the line.
    for (int octave = 0; octave < 3; ++octave)
        for (int s : scale)
            if (const int note = song.key + 12 * octave + s; note >= song.key + 5 && note <= song.key + 26)
                melodyNotes.push_back(note);
    // The line starts mid-range. For key 60 the list is 67, 69, 72, 74, 76, 79, 81, 84, 86, so
    // index 4 begins at 76.
    int position = int(melodyNotes.size() / 2);

    const int chordCount = song.bars * song.chordsPerBar;
    const double chordLength = bar / song.chordsPerBar;
    for (int c = 0; c < chordCount; ++c) {
        // The progression wraps around when the loop has more chord slots than chords.
        const Chord& chord = song.chords[size_t(c) % song.chords.size()];
        const double t0 = c * chordLength;
        const int root = song.key + chord.root;
        for (int tone : chord.tones) r.Note(I::Pad, t0, chordLength * 0.92, M(root + tone), 0.16);
        // Two octaves below the root, raised by one when that falls under 36: root 60 gives 36,
        // root 57 would give 33 and plays 45.
        const int bassNote = root - 24 + (root - 24 < 36 ? 12 : 0);
        // The small margin stops rounding in the summed beats from adding a note at the chord's
        // end. A full-bar chord gets bass on beats 0 and 2, a half-bar chord just one.
        for (double b = 0; b < chordLength - 1e-9; b += 2 * beat) r.Note(I::Bass, t0 + b, beat * 1.4, M(bassNote), 0.42);
        if (song.arp != I::Pad) {
            const int pattern[] = {0, 1, 2, 1, 0, 2, 1, 2};
            int i = 0;
            for (double b = 0; b < chordLength - 1e-9; b += beat / 2, ++i) {
                const int idx = pattern[i % 8];
                // An octave above the root; the modulo keeps the pattern valid for chords with
                // fewer than three tones.
                const int note = root + 12 + chord.tones[size_t(idx) % chord.tones.size()];
                r.Note(song.arp, t0 + b, beat * 0.4, M(note), i % 2 ? 0.14 : 0.2);
            }
        }
    }

    // Draws happen in a fixed order: one for the rhythm, except in the last bar, then one for each
    // note after the first. An extra draw anywhere changes the rest of the tune.
    for (int b = 0; b < song.bars; ++b) {
        const double t0 = b * bar;
        // The last bar of the loop breathes: one long note that leads back to the start.
        const auto& rhythm = b == song.bars - 1 ? kRhythms[3] : kRhythms[rng.Next() % (kRhythms.size() - 1)];
        // The melody follows the chord that opens the bar. With two chords per bar, bar 1 uses
        // chord 2.
        const Chord& chord = song.chords[size_t(b * song.chordsPerBar) % song.chords.size()];
        for (size_t n = 0; n < rhythm.size(); ++n) {
            if (n == 0) {
                // Strong beats land on a tone of the chord, so the line always fits the harmony.
                int best = position;
                // Larger than any possible distance, so the first fitting note wins at once; if
                // none fits, the position stays where it was.
                int bestDistance = 1000;
                for (size_t k = 0; k < melodyNotes.size(); ++k) {
                    // Semitones above the chord root, folded into 0 to 11 because % can be
                    // negative. In key 60 with chord root 9, note 67 gives -2, then 10, and is
                    // rejected; note 69 gives 0 and fits.
                    const int pc = ((melodyNotes[k] - song.key - chord.root) % 12 + 12) % 12;
                    if (std::find(chord.tones.begin(), chord.tones.end(), pc) == chord.tones.end()) continue;
                    const int d = std::abs(int(k) - position);
                    // Strictly less, so of two equally near notes the lower one is kept.
                    if (d < bestDistance) bestDistance = d, best = int(k);
                }
                position = best;
            } else {
                // Gives -2 to 2, with 0 turned into 1 so the line keeps moving.
                const int step = int(rng.Next() % 5) - 2;
                // The end notes are kept out of reach of these steps; the list needs at least
                // three entries for the bounds to be valid.
                position = std::clamp(position + (step == 0 ? 1 : step), 1, int(melodyNotes.size()) - 2);
            }
            const auto [start, length] = rhythm[n];
            r.Note(song.melody, t0 + start * beat, length * beat * 0.85, M(melodyNotes[size_t(position)]), song.melodyGain);
        }
        for (int q = 0; q < 4; ++q) {
            // Kicks fall on beats 0 and 2, the shaker halfway between beats, with a different last
            // argument for each shake.
            if (song.kick && q % 2 == 0) r.Note(I::Kick, t0 + q * beat, 0.08, 55, 0.5);
            if (song.shaker) r.Noise(t0 + (q + 0.5) * beat, 0.06, 0.05, 0.95, 40, 0, 1000u + std::uint32_t(b * 4 + q));
        }
    }
    return r.Finish(0.7f);
}

// The root counts semitones above the song's key, so Maj(7) in key 60 is built on 67.
Chord Maj(int root) { return {root, kMajor}; }
Chord Min(int root) { return {root, kMinor}; }

std::vector<ClipRecipe> Build() {
    std::vector<ClipRecipe> all;
    auto sound = [&](std::string name, std::string what, std::function<std::vector<float>(int)> f) {
        all.push_back({std::move(name), "sound", std::move(what), std::move(f)});
    };
    auto music = [&](std::string name, std::string what, Song song) {
        // The song is captured by value because the recipe outlives this call; a reference would
        // dangle by the time it is rendered.
        all.push_back({std::move(name), "music", std::move(what), [song](int rate) { return Compose(song, rate); }});
    };

    sound("BtnClick", "default button click", [](int r) { return Click(r, 2200, 88); });
    sound("BackBtnSound", "back button: two falling blips", [](int r) { return TwoBlips(r, 79, 74, I::Pluck); });
    sound("PlayBtnSound", "play button: two rising blips", [](int r) { return TwoBlips(r, 84, 91, I::Pluck); });
    sound("ShopSelectSound", "shop item selected: soft mallet tick", [](int r) { return Arpeggio(r, {81}, 0, I::Mallet, 0.06); });
    sound("ShopEquipSound", "shop item equipped: two-note chime", [](int r) { return Arpeggio(r, {76, 83}, 0.05, I::Bell, 0.1); });
    sound("ShopBuy_VideoSound", "shop purchase or video pack: quick bell arpeggio", [](int r) { return Arpeggio(r, {84, 88, 91}, 0.05, I::Bell, 0.08); });
    sound("Settings_PauseSound", "settings or pause opened: low mallet fifth", [](int r) { return Arpeggio(r, {72, 79}, 0.03, I::Mallet, 0.08); });
    sound("FreeRewardsSound", "free reward: rising sparkle", [](int r) { return Arpeggio(r, {84, 88, 91, 96}, 0.06, I::Bell, 0.08); });
    sound("ShopPanalChangerSound", "shop panel changed: short swish", PanelSwish);
    sound("CorrectPairedSound1", "right link: rising bell third", [](int r) { return Correct(r, {84, 88}); });
    sound("CorrectPairedSound2", "right link: rising bell fourth and fifth", [](int r) { return Correct(r, {86, 91, 93}); });
    sound("CorrectPairedSound3", "right link: rising bell triad", [](int r) { return Correct(r, {88, 91, 95}); });
    sound("WrongPairedSound1", "wrong link: soft falling bonk", [](int r) { return Wrong(r, 64, 61); });
    sound("WrongPairedSound2", "wrong link: low falling bonk", [](int r) { return Wrong(r, 57, 53); });
    sound("WinSound", "level won: arpeggio and major chord", WinJingle);
    sound("LoseSound", "level lost: falling chromatic line", LoseJingle);
    sound("CoinSound1", "coin arrives (B-E)", [](int r) { return Coin(r, 83, 88); });
    sound("CoinSound2", "coin arrives (C-F)", [](int r) { return Coin(r, 84, 89); });
    sound("CoinSound3", "coin arrives (A-D)", [](int r) { return Coin(r, 81, 86); });
    sound("BallDropInBox", "drag mode: a ball wakes up or lands in the goal", BallDrop);
    sound("ConfettiSound", "drag mode: goal complete, confetti pop and sparkle", Confetti);
    sound("CutSound", "drag mode: carving through sand (grainy noise)", SandCut);

    music("BackGround", "menu music (also BackGroundMenuIntro): calm C major, 96 bpm",
          {60, false, 96, 4, 1, {Maj(0), Min(9), Maj(5), Maj(7)}, I::Mallet, I::Bell, false, false, 11, 0.4});
    music("BackGroundNormal1", "gameplay 1: G major, 120 bpm, plucked arpeggio",
          {67, false, 120, 4, 1, {Maj(0), Maj(7), Min(9), Maj(5)}, I::Pluck, I::Lead, true, true, 21});
    // Opens on Min(9), so the loop starts on D minor although the key is F.
    music("BackGroundNormal2", "gameplay 2: F major, 110 bpm, mallets",
          {65, false, 110, 4, 1, {Min(9), Maj(5), Maj(0), Maj(7)}, I::Mallet, I::Bell, false, true, 32, 0.4});
    music("BackGroundNormal3", "gameplay 3: D major, 128 bpm",
          {62, false, 128, 4, 1, {Maj(0), Maj(5), Min(2), Maj(7)}, I::Pluck, I::Lead, true, false, 43});
    music("BackGroundNormal4", "gameplay 4: A minor, 115 bpm",
          {57, true, 115, 4, 1, {Min(0), Maj(8), Maj(3), Maj(10)}, I::Mallet, I::Lead, true, true, 54});
    music("BackGroundVictory", "victory: bright C major, 132 bpm",
          {60, false, 132, 4, 1, {Maj(0), Maj(5), Maj(7), Maj(0)}, I::Bell, I::Lead, true, true, 65, 0.45});
    // Two bars of two chords play the four chords once in 6 s; Pad in the arpeggio slot switches
    // the arpeggio off.
    music("BackGroundDefeat", "defeat: slow D minor, 80 bpm",
          {62, true, 80, 2, 2, {Min(0), Maj(8), Min(5), Maj(7)}, I::Pad, I::Bell, false, false, 76, 0.35});
    return all;
}

} // namespace

// The list is built on the first call and kept until the program ends, so the returned reference
// and its elements can be held.
const std::vector<ClipRecipe>& ClipCatalog::All() {
    static const std::vector<ClipRecipe> all = Build();
    return all;
}

} // namespace synth
