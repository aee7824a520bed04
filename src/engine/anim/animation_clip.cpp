/*
 * Builds clips from authored keys. Each track method appends a new track, has AddKeys turn the
 * typed keys into four-float keyframes, and returns the clip so that calls can be chained. Two
 * calls for the same path and property make two tracks; nothing is merged. Keys and events end up
 * in time order, which sampling and length() rely on.
 */
#include "engine/anim/animation_clip.hpp"

#include <algorithm>

namespace engine {

namespace {

// `fill` writes only the floats its property uses; the others keep the 0 of a new Keyframe. Times
// are clamped before sorting, so keys authored at -0.2 and -0.5 both land on 0 and stay in
// authored order, as the sort is stable.
template <class T, class F> void AddKeys(AnimationTrack& track, const std::vector<Key<T>>& keys, F&& fill) {
    for (const Key<T>& k : keys) {
        Keyframe f;
        f.time = std::max(k.time, 0.0f);
        f.ease = k.ease;
        fill(k.value, f.v);
        track.keys.push_back(f);
    }
    track.SortKeys();
}

} // namespace

float AnimationClip::length() const {
    // A negative m_length means none was set. The length is then worked out on each call, so later
    // tracks count: last keys at 0.5 and 1.2 with an event at 1.5 give 1.5.
    if (m_length >= 0) return m_length;
    float end = 0;
    for (const AnimationTrack& t : m_tracks) end = std::max(end, t.lastTime());
    for (const AnimationEvent& e : m_events) end = std::max(end, e.time);
    return end;
}

AnimationClip& AnimationClip::SetLength(float seconds) {
    // The clamp keeps a negative argument from reading as "not set": SetLength(-2) gives a length
    // of 0.
    m_length = std::max(seconds, 0.0f);
    return *this;
}

// The reference holds only until the next AddTrack, since growing the vector may move the tracks.
// Callers fill the track before adding another.
AnimationTrack& AnimationClip::AddTrack(std::string path, TrackProperty property) {
    AnimationTrack& t = m_tracks.emplace_back();
    t.path = std::move(path);
    t.property = property;
    return t;
}

AnimationClip& AnimationClip::LocalPosition(std::string path, const std::vector<Key<Vector3>>& keys) {
    AddKeys(AddTrack(std::move(path), TrackProperty::LocalPosition), keys, [](Vector3 p, float* v) {
        v[0] = p.x;
        v[1] = p.y;
        v[2] = p.z;
    });
    return *this;
}

AnimationClip& AnimationClip::AnchoredPosition(std::string path, const std::vector<Key<Vector2>>& keys) {
    AddKeys(AddTrack(std::move(path), TrackProperty::AnchoredPosition), keys, [](Vector2 p, float* v) {
        v[0] = p.x;
        v[1] = p.y;
    });
    return *this;
}

AnimationClip& AnimationClip::Scale(std::string path, const std::vector<Key<Vector3>>& keys) {
    AddKeys(AddTrack(std::move(path), TrackProperty::LocalScale), keys, [](Vector3 s, float* v) {
        v[0] = s.x;
        v[1] = s.y;
        v[2] = s.z;
    });
    return *this;
}

AnimationClip& AnimationClip::Scale(std::string path, const std::vector<Key<float>>& keys) {
    AddKeys(AddTrack(std::move(path), TrackProperty::LocalScale), keys, [](float s, float* v) {
        v[0] = v[1] = v[2] = s;
    });
    return *this;
}

AnimationClip& AnimationClip::Rotation(std::string path, const std::vector<Key<float>>& keys) {
    AddKeys(AddTrack(std::move(path), TrackProperty::Rotation), keys, [](float d, float* v) { v[0] = d; });
    return *this;
}

AnimationClip& AnimationClip::Tint(std::string path, const std::vector<Key<Color>>& keys,
                                   std::function<void(GameObject&, Color)> setter) {
    AnimationTrack& t = AddTrack(std::move(path), TrackProperty::Color);
    t.colorSetter = std::move(setter);
    AddKeys(t, keys, [](Color c, float* v) {
        v[0] = c.r;
        v[1] = c.g;
        v[2] = c.b;
        v[3] = c.a;
    });
    return *this;
}

AnimationClip& AnimationClip::Value(std::string path, const std::vector<Key<float>>& keys,
                                    std::function<void(GameObject&, float)> setter) {
    // Unlike Tint there is no fallback: with an empty setter, applying this track does nothing.
    AnimationTrack& t = AddTrack(std::move(path), TrackProperty::Value);
    t.valueSetter = std::move(setter);
    AddKeys(t, keys, [](float x, float* v) { v[0] = x; });
    return *this;
}

AnimationClip& AnimationClip::Active(std::string path, const std::vector<Key<bool>>& keys) {
    AddKeys(AddTrack(std::move(path), TrackProperty::Active), keys, [](bool on, float* v) { v[0] = on ? 1.0f : 0.0f; });
    return *this;
}

AnimationClip& AnimationClip::Event(float time, std::string function) {
    AnimationEvent e{std::max(time, 0.0f), std::move(function)};
    // Finds the first event later than the new one, so equal times keep the order of adding: with
    // events at 0.2, 0.5 and 0.9, another at 0.5 goes just before 0.9.
    auto at = std::upper_bound(m_events.begin(), m_events.end(), e.time,
                               [](float t, const AnimationEvent& x) { return t < x.time; });
    m_events.insert(at, std::move(e));
    return *this;
}

} // namespace engine
