#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/ease.hpp"
#include "engine/core/math.hpp"

namespace engine {

class GameObject;

/// What a track of a clip drives on its object.
enum class TrackProperty {
    LocalPosition,    ///< units of the object (world or layout)
    AnchoredPosition, ///< layout units of a rectangle
    LocalScale,
    Rotation,         ///< local rotation, degrees
    Color,            ///< through the track's colour setter, else the object's Graphic or SpriteRenderer
    Value,            ///< one float through the track's value setter (fill amount, alpha, ...)
    Active,           ///< shown or hidden; steps at each key, never blends
};

/// One key of a track: the value reached at `time` (seconds into the clip) and the ease of the
/// way from this key to the next. Values hold up to four floats (x y z, r g b a, or one value).
struct Keyframe {
    float time = 0;
    float v[4] = {0, 0, 0, 0};
    Ease ease = Ease::Linear;
};

/// The keys of one property of one object below the animated object (`path` is a child path
/// "a/b"; empty means the object itself). Before the first key it holds the first value, after
/// the last the last one.
class AnimationTrack {
public:
    std::string path;
    TrackProperty property = TrackProperty::LocalPosition;
    std::vector<Keyframe> keys; ///< kept in time order
    std::function<void(GameObject&, Color)> colorSetter;
    std::function<void(GameObject&, float)> valueSetter;

    /// The four floats of the value at `time`.
    void Sample(float time, float out[4]) const;
    /// Writes the value at `time` to `obj`.
    void Apply(GameObject& obj, float time) const;
    /// Time of the last key, seconds.
    float lastTime() const { return keys.empty() ? 0 : keys.back().time; }
    void SortKeys();
};

} // namespace engine
