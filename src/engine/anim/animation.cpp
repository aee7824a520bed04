/*
 * Plays one clip at a time through m_player, moved on by a per-frame ticker that the component
 * adds once. Enabling only raises a flag; the next tick reads it and starts the default clip,
 * unless a Play or a disable has cleared it by then. Event names reached while advancing go to
 * m_events.
 */
#include "engine/anim/animation.hpp"

#include <algorithm>

#include "engine/anim/anim_system.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"

namespace engine {

void Animation::AddClip(std::shared_ptr<AnimationClip> c) {
    if (!c) return;
    // A clip of a known name takes over the old slot, and the default follows only if it was that
    // very clip. m_player is left alone here.
    for (auto& existing : m_clips)
        if (existing->name == c->name) {
            if (clip == existing) clip = c;
            existing = c;
            return;
        }
    m_clips.push_back(c);
    if (!clip) clip = std::move(c);
}

AnimationClip* Animation::GetClip(std::string_view name) const {
    for (auto& c : m_clips)
        if (c->name == name) return c.get();
    // The default can be assigned directly without AddClip, so it may be missing from the list.
    if (clip && clip->name == name) return clip.get();
    return nullptr;
}

bool Animation::Play() {
    if (!clip) return false;
    EnsureTicking();
    m_autoPlayPending = false;
    m_player.Play(gameObject(), clip);
    return true;
}

bool Animation::Play(std::string_view name) {
    std::shared_ptr<AnimationClip> found;
    for (auto& c : m_clips)
        if (c->name == name) found = c;
    if (!found && clip && clip->name == name) found = clip;
    if (!found) {
        Log::Warning("animation '" + std::string(name) + "' is not a clip of " + gameObject().name);
        return false;
    }
    EnsureTicking();
    m_autoPlayPending = false;
    m_player.Play(gameObject(), std::move(found));
    return true;
}

void Animation::Stop() { m_player.Stop(); }

void Animation::Stop(std::string_view name) {
    if (IsPlaying(name)) m_player.Stop();
}

bool Animation::IsPlaying(std::string_view name) const {
    return m_player.playing() && m_player.clip() && m_player.clip()->name == name;
}

std::string Animation::currentClip() const { return m_player.clip() ? m_player.clip()->name : std::string(); }

void Animation::RegisterEvent(std::string function, std::function<void()> call, Component* receiver) {
    m_events.Register(std::move(function), std::move(call), receiver);
}

void Animation::Awake() { EnsureTicking(); }

void Animation::OnEnable() { m_autoPlayPending = true; }

void Animation::OnDisable() {
    m_autoPlayPending = false;
    m_player.Stop();
}

void Animation::EnsureTicking() {
    // Without this flag every Play would add a ticker and the clip would advance several times a
    // frame.
    if (m_ticking) return;
    m_ticking = true;
    AnimSystem::AddTicker(this, [this](float scaled, float unscaled) { Tick(scaled, unscaled); });
}

void Animation::Tick(float scaled, float unscaled) {
    if (m_autoPlayPending) {
        // Cleared even when playAutomatically is off, so switching that on later has no effect
        // until the next enable.
        m_autoPlayPending = false;
        if (playAutomatically) Play();
    }
    if (!m_player.playing()) return;
    const float dt = (ignoreTimeScale ? unscaled : scaled) * std::max(speed, 0.0f);
    m_player.Advance(dt, [this](const std::string& f) {
        // A receiver may destroy this component; the remaining events of the same advance are then
        // dropped.
        if (!IsDestroyed()) m_events.Dispatch(f);
    });
}

} // namespace engine
