/*
 * Records haptic requests instead of driving a motor: with the switch on, a play is logged,
 * timestamped and counted by pattern, and with it off only the silenced count grows. The switch,
 * the list and the counts live together in the service host's state.
 */
#include "platform/haptics.hpp"

#include <array>
#include <string>

#include "engine/core/log.hpp"
#include "engine/core/saturating.hpp"
#include "engine/core/time.hpp"
#include "platform/service_host.hpp"

namespace platform {

namespace {
// A long run of coin pulses must not grow the record without end: the most recent plays are
// kept, the counts cover every play.
constexpr size_t kMaxKept = 256;

struct HapticsState {
    bool active = true;
    std::vector<Haptics::Played> played;
    // One slot per HapticPattern, indexed by the enumerator's value, so a fifth pattern needs a
    // larger array.
    std::array<int, 4> counts{};
    int silenced = 0;
};
HapticsState& State() { return ServiceHost::Get().State<HapticsState>(); }
} // namespace

std::string_view HapticPatternName(HapticPattern pattern) {
    switch (pattern) {
    case HapticPattern::Selection: return "Selection";
    case HapticPattern::Warning: return "Warning";
    case HapticPattern::HeavyImpact: return "HeavyImpact";
    case HapticPattern::RigidImpact: return "RigidImpact";
    }
    return "Unknown";
}

void Haptics::PlayPreset(HapticPattern pattern) {
    HapticsState& s = State();
    if (!s.active) {
        ++s.silenced;
        return;
    }
    // Dropping half at once keeps the shifting rare: at 256 entries the oldest 128 go, and the new
    // play makes 129.
    if (s.played.size() >= kMaxKept) s.played.erase(s.played.begin(), s.played.begin() + kMaxKept / 2);
    s.played.push_back({pattern, engine::Time::realtimeSinceStartup});
    int& count = s.counts[size_t(pattern)];
    count = engine::AddSaturated(count, 1);
    engine::Log::Info("haptic: " + std::string(HapticPatternName(pattern)));
}

void Haptics::SetHapticsActive(bool active) { State().active = active; }
bool Haptics::HapticsActive() { return State().active; }
const std::vector<Haptics::Played>& Haptics::PlayedPatterns() { return State().played; }

int Haptics::PlayedCount(HapticPattern pattern) { return State().counts[size_t(pattern)]; }

int Haptics::SilencedCount() { return State().silenced; }

} // namespace platform
