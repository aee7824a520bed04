#pragma once
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace engine {

/// One piece of confetti, in the local space of the burst's object (its units: world units, or
/// layout units under a canvas). Drawn as a rectangle of `size` turned by `rotation`.
struct Particle {
    Vector2 position;
    Vector2 velocity;           ///< units per second
    float rotation = 0;         ///< degrees, counter-clockwise
    float angularVelocity = 0;  ///< degrees per second
    Vector2 size;               ///< as drawn now: the width narrows and widens as the piece flips
    Vector2 baseSize;
    float flipPhase = 0;        ///< radians
    float flipSpeed = 0;        ///< radians per second
    Color color;
    float alpha = 1;            ///< 0..1, multiplies the colour's alpha; falls to 0 at the end of life
    float age = 0;              ///< seconds
    float lifetime = 1;         ///< seconds
};

/// A burst of confetti: Play throws `count` pieces out of the object's origin, which fly, fall,
/// spin and fade out. With `playOnEnable` a burst starts in the first frame after the component
/// is enabled (so settings made just after AddComponent count). Each piece's start is drawn from the engine's random generator, and the
/// flight is stepped with the frame time, so a seeded headless run repeats exactly. The renderer
/// draws `particles()`.
class ParticleBurst : public Component {
public:
    int count = 80;
    /// Share of `count` every burst throws (1: all of them); a reduced-motion setting lowers it.
    static inline float shareShown = 1.0f;
    std::vector<Color> colors{Color::Bytes(255, 82, 82), Color::Bytes(255, 202, 40), Color::Bytes(102, 187, 106),
                              Color::Bytes(66, 165, 245), Color::Bytes(171, 71, 188), Color::Bytes(255, 138, 101)};
    float speed = 1100;           ///< initial speed, units per second
    float speedVariation = 0.5f;  ///< each piece's speed is speed × (1 ± up to this)
    float direction = 90;         ///< degrees of the burst's centre line (90 = up)
    float spread = 60;            ///< degrees either side of `direction` (180 = all round)
    float gravity = 1600;         ///< units per second² pulling towards −y
    float drag = 1.2f;            ///< per second: how fast the pieces lose speed in the air
    float lifetime = 2.5f;        ///< seconds
    float lifetimeVariation = 0.3f; ///< each piece lives lifetime × (1 ± up to this)
    Vector2 sizeMin{14, 8};       ///< units
    Vector2 sizeMax{26, 14};      ///< units
    float spin = 540;             ///< largest turning speed either way, degrees per second
    float fadeTime = 0.5f;        ///< seconds at the end of a piece's life in which it fades out
    Vector2 emitHalfSize{0, 0};   ///< pieces start anywhere in this rectangle around the origin, units
    bool playOnEnable = true;
    bool ignoreTimeScale = false;
    bool deactivateWhenDone = false; ///< hides the object when the last piece has gone

    /// Starts a new burst, replacing any pieces still flying.
    void Play();
    /// Removes every piece at once.
    void Stop();
    bool isPlaying() const { return !m_particles.empty(); }
    const std::vector<Particle>& particles() const { return m_particles; }

    /// Steps the pieces by `seconds` (the frame loop does this each frame).
    void Simulate(float seconds);

    void Awake() override;
    void OnEnable() override;

private:
    void EnsureTicking();

    void Tick(float seconds);

    std::vector<Particle> m_particles;
    bool m_ticking = false;
    bool m_enablePending = false;
};

} // namespace engine
