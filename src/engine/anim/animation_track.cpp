/*
 * Works out a track's value at a given time and writes it to an object. Apply gets the floats from
 * Sample, whose binary search needs the keys in time order, so SortKeys has to run after keys are
 * added out of order.
 */
#include "engine/anim/animation_track.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/graphic.hpp"

namespace engine {

void AnimationTrack::SortKeys() {
    std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

void AnimationTrack::Sample(float time, float out[4]) const {
    if (keys.empty()) {
        std::fill(out, out + 4, 0.0f);
        return;
    }
    // Finds the first key later than `time`, so a time exactly on a key starts from that key. With
    // keys at 0, 1, 1 and 2, time 1 starts from the second key at 1, which makes a jump possible.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    if (next == keys.begin()) {
        std::copy(keys.front().v, keys.front().v + 4, out);
        return;
    }
    const Keyframe& a = *(next - 1);
    if (next == keys.end() || property == TrackProperty::Active) {
        std::copy(a.v, a.v + 4, out);
        return;
    }
    const Keyframe& b = *next;
    const float span = b.time - a.time;
    // With keys at 1 s and 3 s, time 1.5 is 0.25 of the way; a linear ease from 0 to 10 then gives
    // 2.5.
    const float e = span > 0 ? EaseValue(a.ease, (time - a.time) / span) : 1.0f;
    for (int i = 0; i < 4; ++i) out[i] = e >= 1 ? b.v[i] : a.v[i] + (b.v[i] - a.v[i]) * e;
}

void AnimationTrack::Apply(GameObject& obj, float time) const {
    // Sample gives zeros for an empty track, and writing those would, for example, collapse the
    // scale.
    if (keys.empty()) return;
    float v[4];
    Sample(time, v);
    Transform& t = obj.transform();
    switch (property) {
    case TrackProperty::LocalPosition: t.SetLocalPosition({v[0], v[1], v[2]}); break;
    case TrackProperty::AnchoredPosition: t.SetAnchoredPosition({v[0], v[1]}); break;
    case TrackProperty::LocalScale: t.SetLocalScale({v[0], v[1], v[2]}); break;
    case TrackProperty::Rotation: t.SetLocalRotation(v[0]); break;
    case TrackProperty::Color: {
        const Color c{Mathf::Clamp01(v[0]), Mathf::Clamp01(v[1]), Mathf::Clamp01(v[2]), Mathf::Clamp01(v[3])};
        if (colorSetter) colorSetter(obj, c);
        else if (auto* g = obj.GetComponent<Graphic>()) g->color = c;
        else if (auto* s = obj.GetComponent<SpriteRenderer>()) s->color = c;
        break;
    }
    case TrackProperty::Value:
        if (valueSetter) valueSetter(obj, v[0]);
        break;
    case TrackProperty::Active: obj.SetActive(v[0] > 0.5f); break;
    }
}

} // namespace engine
