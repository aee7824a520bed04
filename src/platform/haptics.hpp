#pragma once
#include <string_view>
#include <vector>

namespace platform {

/// One-shot haptic patterns of the haptics library.
enum class HapticPattern { Selection, Warning, HeavyImpact, RigidImpact };
std::string_view HapticPatternName(HapticPattern pattern);

/// The haptics library stand-in: plays one-shot patterns (no fallback to a plain vibration, no
/// gamepad rumble) and honours one global switch. Each pattern that plays is logged
/// ("haptic: HeavyImpact") and recorded with the real time it played; requests made while the
/// switch is off are silent and only counted.
class Haptics {
public:
    struct Played {
        HapticPattern pattern;
        double time; ///< engine real time, seconds
    };

    static void PlayPreset(HapticPattern pattern);
    /// The global switch; on when the app starts.
    static void SetHapticsActive(bool active);
    static bool HapticsActive();

    /// The most recent plays (a long run keeps the last few hundred), oldest first.
    static const std::vector<Played>& PlayedPatterns();
    /// Plays of one pattern since the app started.
    static int PlayedCount(HapticPattern pattern);
    /// Requests refused because the switch was off.
    static int SilencedCount();
};

} // namespace platform
