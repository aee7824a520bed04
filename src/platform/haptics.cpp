#include "platform/haptics.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "platform/service_host.hpp"

namespace platform {

namespace {
struct HapticsState {
    bool active = true;
    std::vector<Haptics::Played> played;
    int silenced = 0;
};
HapticsState& State() { return ServiceHost::Get().State<HapticsState>(); }
// A long run of coin pulses must not grow the record without end.
constexpr size_t kMaxKept = 10000;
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
    if (s.played.size() >= kMaxKept) s.played.erase(s.played.begin(), s.played.begin() + kMaxKept / 2);
    s.played.push_back({pattern, engine::Time::realtimeSinceStartup});
    engine::Log::Info("haptic: " + std::string(HapticPatternName(pattern)));
}

void Haptics::SetHapticsActive(bool active) { State().active = active; }
bool Haptics::HapticsActive() { return State().active; }
const std::vector<Haptics::Played>& Haptics::PlayedPatterns() { return State().played; }

int Haptics::PlayedCount(HapticPattern pattern) {
    int n = 0;
    for (const auto& p : State().played) n += p.pattern == pattern;
    return n;
}

int Haptics::SilencedCount() { return State().silenced; }

} // namespace platform
