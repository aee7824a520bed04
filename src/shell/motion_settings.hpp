#pragma once

namespace game {

/// The player's reduced-motion setting, kept in the store; until the player sets it, what the
/// desktop or browser asks for, else off. On, a confetti burst throws a quarter of its pieces, a
/// blocked tile does not shake, flying coins fade where they are, the hint's hand taps on its
/// emoji instead of travelling and the connect guide's finger steps from cell to cell; sounds,
/// haptics, counts and when each screen opens stay as they are.
class MotionSettings {
public:
    /// Preference key (1 = reduced, 0 = full motion, absent = as the platform asks).
    static constexpr const char* kKey = "^ReducedMotion";
    /// Share of a burst's pieces thrown while motion is reduced.
    static constexpr float kReducedParticleShare = 0.25f;

    static bool Reduced();
    /// Stores the setting and applies it at once.
    static void SetReduced(bool reduced);
    /// Applies the stored setting to what the engine draws (at launch and after a change).
    static void Apply();
};

} // namespace game
