/*
 * Simulates playback with the engine clock: Play gives each voice an end time, and a voice counts
 * as playing while that end lies ahead. Ended voices stay in m_voices until the next Play or
 * StopAll prunes them, so the readers compare the end time themselves. Starts and effective stops
 * are also written to m_records, which the counting and lookup methods search.
 */
#include "engine/audio/null/null_audio_backend.hpp"

#include <algorithm>
#include <limits>

#include "engine/core/time.hpp"

namespace engine {
namespace {
// Bounded so a long headless run cannot grow without end.
} // namespace

void NullAudioBackend::Record(AudioRecord::Kind kind, VoiceId id, const AudioPlayRequest& request) {
    // Dropping half at once keeps the costly shift rare: with a bound of 4 and 4 records, 4 / 2 +
    // 1 = 3 go and the new one becomes the second.
    if (m_records.size() >= m_maxRecords)
        m_records.erase(m_records.begin(), m_records.begin() + std::ptrdiff_t(m_records.size() / 2 + 1));
    AudioRecord r;
    r.kind = kind;
    r.voice = id;
    r.clip = request.clip ? request.clip->name() : std::string();
    r.group = request.group ? request.group->name() : std::string();
    r.source = request.source;
    r.volume = request.volume;
    r.gain = Gain(request.volume, request.group.get());
    r.pitch = request.pitch;
    r.loop = request.loop;
    r.time = Time::realtimeSinceStartup;
    m_records.push_back(std::move(r));
}

void NullAudioBackend::SetKeptRecords(std::size_t records) {
    // A bound of 0 would make Record erase an element from an empty list.
    m_maxRecords = std::max<std::size_t>(records, 2);
    if (m_records.size() > m_maxRecords) m_records.erase(m_records.begin(), m_records.end() - std::ptrdiff_t(m_maxRecords));
    m_records.shrink_to_fit();
}

void NullAudioBackend::Prune() {
    const double now = Time::realtimeSinceStartup;
    std::erase_if(m_voices, [now](const Voice& v) { return v.end <= now; });
}

VoiceId NullAudioBackend::Play(const AudioPlayRequest& request) {
    if (!request.clip) return 0;
    Prune();
    const VoiceId id = NewVoiceId();
    // A one-shot ends even if loop is set. A 3 s clip at playback pitch 1.5, started at 10 s, ends
    // at 12 s.
    const double end = request.loop && !request.oneShot
                           ? std::numeric_limits<double>::infinity()
                           : Time::realtimeSinceStartup + request.clip->length() / PlaybackPitch(request.pitch);
    m_voices.push_back({id, request, end});
    Record(request.oneShot ? AudioRecord::Kind::OneShot : AudioRecord::Kind::Play, id, request);
    return id;
}

const NullAudioBackend::Voice* NullAudioBackend::Find(VoiceId id) const {
    for (const auto& v : m_voices)
        if (v.id == id && v.end > Time::realtimeSinceStartup) return &v;
    return nullptr;
}

void NullAudioBackend::Stop(VoiceId voice) {
    const Voice* v = Find(voice);
    if (!v) return;
    // Recorded before the erase, because v points into m_voices. An unknown or ended voice leaves
    // no stop record.
    Record(AudioRecord::Kind::Stop, v->id, v->request);
    std::erase_if(m_voices, [voice](const Voice& x) { return x.id == voice; });
}

void NullAudioBackend::StopAll() {
    // Pruning first keeps voices that already ended from being recorded as stopped.
    Prune();
    for (const auto& v : m_voices) Record(AudioRecord::Kind::Stop, v.id, v.request);
    m_voices.clear();
}

bool NullAudioBackend::IsPlaying(VoiceId voice) const { return Find(voice) != nullptr; }

void NullAudioBackend::SetVolume(VoiceId voice, float volume) {
    // Only the live voice changes; its play record keeps the volume and gain it started with.
    for (auto& v : m_voices)
        if (v.id == voice) v.request.volume = volume;
}

// Gains are computed when read, from the group's current volume, so there is nothing to push.
void NullAudioBackend::RefreshGains() {}

float NullAudioBackend::CurrentGain(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v ? Gain(v->request.volume, v->request.group.get()) : 0.0f;
}

int NullAudioBackend::CountPlays(std::string_view clip) const {
    return int(std::count_if(m_records.begin(), m_records.end(), [clip](const AudioRecord& r) {
        return r.kind != AudioRecord::Kind::Stop && (clip.empty() || r.clip == clip);
    }));
}

// Searches from the newest record back. The pointer refers into m_records, so it must not be used
// after records are added, trimmed or cleared.
const AudioRecord* NullAudioBackend::LastPlay(std::string_view clip) const {
    for (auto it = m_records.rbegin(); it != m_records.rend(); ++it)
        if (it->kind != AudioRecord::Kind::Stop && (clip.empty() || it->clip == clip)) return &*it;
    return nullptr;
}

std::vector<std::string> NullAudioBackend::PlayingClips() const {
    std::vector<std::string> out;
    // Voices are appended and erasing keeps their order, which makes the result oldest first.
    for (const auto& v : m_voices)
        if (v.end > Time::realtimeSinceStartup) out.push_back(v.request.clip->name());
    return out;
}

} // namespace engine
