/*
 * Confetti pieces are thrown, flown and retired here, all in one vector that a renderer can read.
 * Awake or the first Play registers a single ticker with AnimSystem, and from then on Tick drives
 * everything. OnEnable only raises a flag, which the next Tick turns into a Play; other ticks go
 * to Simulate, which moves the pieces and erases those whose life is over.
 */
#include "engine/anim/particle_burst.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/anim/anim_system.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/random.hpp"

namespace engine {

namespace {

// With base 2.5 and variation 0.3 the result lies between 1.75 and 3.25. Clamping the variation to
// 1 keeps the factor from going below zero.
float Vary(float base, float variation) {
    const float v = std::clamp(variation, 0.0f, 1.0f);
    return base * (1 + Random::Range(-v, v));
}

} // namespace

void ParticleBurst::Play() {
    EnsureTicking();
    m_particles.clear();
    // A count of 80 with a share of 0.5 gives 40 pieces. The floor at 0 matters because a negative
    // number cast to size_t would ask reserve for a huge block.
    const int n = std::max(int(std::lround(float(count) * shareShown)), 0);
    m_particles.reserve(size_t(n));
    for (int i = 0; i < n; ++i) {
        Particle p;
        p.position = {Random::Range(-emitHalfSize.x, emitHalfSize.x), Random::Range(-emitHalfSize.y, emitHalfSize.y)};
        const float angle = (direction + Random::Range(-spread, spread)) * Mathf::Deg2Rad;
        const float v = std::max(Vary(speed, speedVariation), 0.0f);
        p.velocity = {std::cos(angle) * v, std::sin(angle) * v};
        p.rotation = Random::Range(0.0f, 360.0f);
        p.angularVelocity = Random::Range(-spin, spin);
        p.baseSize = {Random::Range(sizeMin.x, sizeMax.x), Random::Range(sizeMin.y, sizeMax.y)};
        p.size = p.baseSize;
        p.flipPhase = Random::Range(0.0f, 2 * Mathf::PI);
        p.flipSpeed = Random::Range(4.0f, 12.0f);
        p.color = colors.empty() ? Color::white() : colors[size_t(Random::Range(0, int(colors.size())))];
        p.lifetime = std::max(Vary(lifetime, lifetimeVariation), 0.01f);
        m_particles.push_back(p);
    }
}

void ParticleBurst::Stop() {
    m_particles.clear();
}

void ParticleBurst::Simulate(float seconds) {
    if (m_particles.empty() || seconds <= 0) return;
    const float dt = seconds;
    // Exponential decay makes the drag factor independent of how time is cut into frames: two
    // steps of 0.25 s slow a piece as much as one of 0.5 s.
    const float slow = std::exp(-std::max(drag, 0.0f) * dt);
    for (Particle& p : m_particles) {
        p.age += dt;
        p.velocity.y -= gravity * dt;
        p.velocity *= slow;
        p.position += p.velocity * dt;
        p.rotation = std::fmod(p.rotation + p.angularVelocity * dt, 360.0f);
        p.flipPhase = std::fmod(p.flipPhase + p.flipSpeed * dt, 2 * Mathf::PI);
        // Never quite edge-on, so a piece does not vanish mid-flight.
        p.size = {p.baseSize.x * std::max(std::fabs(std::cos(p.flipPhase)), 0.15f), p.baseSize.y};
        // With a fadeTime of 0.5, a piece with 0.2 s left has alpha 0.4. A fadeTime of 0 skips the
        // division and keeps pieces opaque until they are erased.
        const float left = p.lifetime - p.age;
        p.alpha = fadeTime > 0 ? Mathf::Clamp01(left / fadeTime) : 1.0f;
    }
    std::erase_if(m_particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (m_particles.empty() && deactivateWhenDone) gameObject().SetActive(false);
}

void ParticleBurst::Awake() { EnsureTicking(); }

void ParticleBurst::OnEnable() { m_enablePending = true; }

void ParticleBurst::Tick(float seconds) {
    // The exchange clears the flag even when playOnEnable is off, so switching that on later waits
    // for the next enable.
    if (std::exchange(m_enablePending, false) && playOnEnable) {
        // A burst born this frame starts at the origin; it flies from the next frame on.
        Play();
        return;
    }
    Simulate(seconds);
}

void ParticleBurst::EnsureTicking() {
    if (m_ticking) return;
    m_ticking = true;
    // Capturing `this` relies on AnimSystem checking the owner before each call. The time scale
    // choice is read every tick, so it can change mid-flight.
    AnimSystem::AddTicker(this, [this](float scaled, float unscaled) { Tick(ignoreTimeScale ? unscaled : scaled); });
}

} // namespace engine
