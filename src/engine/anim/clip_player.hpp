#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation_clip.hpp"
#include "engine/core/object.hpp"

namespace engine {

class GameObject;

/// Plays one clip at a time on an object and its children: keeps the time, writes the pose and
/// reports the events passed. Shared by Animation and Animator.
class ClipPlayer {
public:
    /// Starts `clip` from its beginning on `root` and shows its first pose at once.
    void Play(GameObject& root, std::shared_ptr<const AnimationClip> clip);
    /// Stops where it is; the pose stays.
    void Stop();
    bool playing() const { return m_playing; }
    const AnimationClip* clip() const { return m_clip.get(); }
    /// Seconds into the current pass.
    float time() const { return float(m_time); }

    /// Advances by `seconds`, writes the pose, then calls `onEvent` for each event passed, in
    /// time order (each once per pass). Events after one that played or stopped a clip are
    /// dropped. True when a clip that does not loop reached its end in this call.
    bool Advance(float seconds, const std::function<void(const std::string&)>& onEvent);
    /// Writes the pose at `seconds` into the clip without events or a change of time.
    void SampleAt(float seconds);

private:
    GameObject* TrackTarget(size_t track);
    void Collect(double from, double to, std::vector<const AnimationEvent*>& out) const;

    Ref<GameObject> m_root;
    std::shared_ptr<const AnimationClip> m_clip;
    std::vector<Ref<GameObject>> m_targets;
    double m_time = 0;
    bool m_fresh = true; ///< the pass has just begun: events at its start are still to come
    bool m_playing = false;
    unsigned m_generation = 0;
};

} // namespace engine
