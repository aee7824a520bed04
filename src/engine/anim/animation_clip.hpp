#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/animation_track.hpp"
#include "engine/anim/ease.hpp"
#include "engine/core/math.hpp"

namespace engine {

/// A key of a clip as authored: value reached at `time` seconds, ease towards the next key.
template <class T> struct Key {
    float time = 0;
    T value{};
    Ease ease = Ease::Linear;
};

/// A named moment of a clip that calls the receiver registered under `function`.
struct AnimationEvent {
    float time = 0; ///< seconds into the clip
    std::string function;
};

/// A named animation: keyed tracks on the animated object and its children, and events.
/// Clips are scene data built in code and may be shared by many players.
class AnimationClip {
public:
    explicit AnimationClip(std::string name, bool loop = false) : name(std::move(name)), loop(loop) {}

    std::string name;
    bool loop = false; ///< plays again from the start at its end, until stopped

    /// Seconds of one pass: as set, else the time of the last key or event.
    float length() const;
    AnimationClip& SetLength(float seconds);

    AnimationClip& LocalPosition(std::string path, const std::vector<Key<Vector3>>& keys);
    AnimationClip& AnchoredPosition(std::string path, const std::vector<Key<Vector2>>& keys);
    AnimationClip& Scale(std::string path, const std::vector<Key<Vector3>>& keys);
    /// Uniform scale (x = y = z).
    AnimationClip& Scale(std::string path, const std::vector<Key<float>>& keys);
    AnimationClip& Rotation(std::string path, const std::vector<Key<float>>& keys);
    /// Colour; `setter` empty: the object's Graphic, else its SpriteRenderer.
    AnimationClip& Tint(std::string path, const std::vector<Key<Color>>& keys,
                        std::function<void(GameObject&, Color)> setter = {});
    AnimationClip& Value(std::string path, const std::vector<Key<float>>& keys,
                         std::function<void(GameObject&, float)> setter);
    AnimationClip& Active(std::string path, const std::vector<Key<bool>>& keys);
    /// Calls the receiver named `function` when playback passes `time` seconds.
    AnimationClip& Event(float time, std::string function);

    const std::vector<AnimationTrack>& tracks() const { return m_tracks; }
    /// Events in time order (ties in the order they were added).
    const std::vector<AnimationEvent>& events() const { return m_events; }

private:
    AnimationTrack& AddTrack(std::string path, TrackProperty property);

    std::vector<AnimationTrack> m_tracks;
    std::vector<AnimationEvent> m_events;
    float m_length = -1;
};

} // namespace engine
