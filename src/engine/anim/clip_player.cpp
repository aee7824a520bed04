#include "engine/anim/clip_player.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"

namespace engine {

void ClipPlayer::Play(GameObject& root, std::shared_ptr<const AnimationClip> clip) {
    ++m_generation;
    m_root = &root;
    m_clip = std::move(clip);
    m_targets.assign(m_clip ? m_clip->tracks().size() : 0, Ref<GameObject>());
    m_time = 0;
    m_fresh = true;
    m_playing = m_clip != nullptr;
    SampleAt(0);
}

void ClipPlayer::Stop() {
    ++m_generation;
    m_playing = false;
}

GameObject* ClipPlayer::TrackTarget(size_t track) {
    GameObject* root = m_root.get();
    if (!root || track >= m_targets.size()) return nullptr;
    if (GameObject* g = m_targets[track].get()) return g;
    // Looked up again while missing: a child may be made after the clip started.
    const std::string& path = m_clip->tracks()[track].path;
    GameObject* g = nullptr;
    if (path.empty()) g = root;
    else if (Transform* t = root->transform().Find(path)) g = &t->gameObject();
    m_targets[track] = g;
    return g;
}

void ClipPlayer::SampleAt(float seconds) {
    if (!m_clip || !m_root) return;
    const auto& tracks = m_clip->tracks();
    for (size_t i = 0; i < tracks.size(); ++i)
        if (GameObject* g = TrackTarget(i)) tracks[i].Apply(*g, seconds);
}

void ClipPlayer::Collect(double from, double to, std::vector<const AnimationEvent*>& out) const {
    for (const AnimationEvent& e : m_clip->events())
        if (double(e.time) > from && double(e.time) <= to) out.push_back(&e);
}

bool ClipPlayer::Advance(float seconds, const std::function<void(const std::string&)>& onEvent) {
    if (!m_playing || !m_clip) return false;
    if (!m_root) {
        m_playing = false;
        return false;
    }
    // The clip is held for the call: an event may replace it.
    const std::shared_ptr<const AnimationClip> clip = m_clip;
    const double len = clip->length();
    const unsigned generation = m_generation;
    std::vector<const AnimationEvent*> passed;
    bool finished = false;

    double from = m_fresh ? -1.0 : m_time;
    double to = m_time + std::max(double(seconds), 0.0);
    if (len <= 0) {
        Collect(from, 0, passed);
        to = 0;
        finished = true;
    } else {
        // Each pass that ends in this frame reports its events before the next one begins. Frame
        // times summed in float fall a hair short of a key time; such a frame still reaches it.
        constexpr double kSlack = 1e-6;
        int passes = 0;
        while (clip->loop && to + kSlack >= len) {
            if (++passes > 1000) {
                to = std::fmod(to, len);
                from = -1;
                break;
            }
            Collect(from, len, passed);
            to = std::max(to - len, 0.0);
            from = -1;
        }
        if (!clip->loop && to + kSlack >= len) {
            to = len;
            finished = true;
        }
        Collect(from, to, passed);
    }
    m_time = to;
    m_fresh = false;
    if (finished) m_playing = false;
    SampleAt(float(m_time));

    for (const AnimationEvent* e : passed) {
        if (m_generation != generation) break;
        if (onEvent) onEvent(e->function);
    }
    return finished && m_generation == generation;
}

} // namespace engine
