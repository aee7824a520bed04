#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.hpp"
#include "engine/anim/animation_events.hpp"
#include "engine/anim/clip_player.hpp"
#include "engine/core/component.hpp"

namespace engine {

/// Plays named clips on its object and the object's children, one at a time. With
/// `playAutomatically` the default clip starts in the first frame after the component is enabled
/// (so clips added just after AddComponent count), unless a clip was played meanwhile;
/// disabling it stops playback where it is. Clip events call the receivers registered here by name.
class Animation : public Component {
public:
    /// The default clip (the first one added, unless set).
    std::shared_ptr<AnimationClip> clip;
    bool playAutomatically = true;
    float speed = 1;              ///< playback rate; below 0 counts as 0
    bool ignoreTimeScale = false; ///< plays on unscaled time

    /// Adds a clip under its own name (replacing one of that name).
    void AddClip(std::shared_ptr<AnimationClip> clip);
    AnimationClip* GetClip(std::string_view name) const;
    int clipCount() const { return int(m_clips.size()); }

    /// Plays the default clip from its start; false without one.
    bool Play();
    /// Plays the named clip from its start, replacing what played; false (warning) when unknown.
    bool Play(std::string_view name);
    void Stop();
    /// Stops only if the named clip is the one playing.
    void Stop(std::string_view name);
    bool isPlaying() const { return m_player.playing(); }
    bool IsPlaying(std::string_view name) const;
    /// Name of the clip playing (or last played), empty if none.
    std::string currentClip() const;
    /// Seconds into the current pass of the clip.
    float time() const { return m_player.time(); }

    /// Makes `function` events call `call`; with `receiver`, only while that component lives.
    void RegisterEvent(std::string function, std::function<void()> call, Component* receiver = nullptr);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void EnsureTicking();
    void Tick(float scaled, float unscaled);

    std::vector<std::shared_ptr<AnimationClip>> m_clips;
    ClipPlayer m_player;
    AnimationEvents m_events;
    bool m_ticking = false;
    bool m_autoPlayPending = false;
};

} // namespace engine
