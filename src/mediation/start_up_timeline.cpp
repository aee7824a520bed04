#include "mediation/start_up_timeline.hpp"

#include <cstdio>

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"

namespace TorvexMediation {

namespace {
struct Timeline {
    double begin = 0;
    std::vector<StartUpTimeline::Step> steps;
};
Timeline& T() {
    static Timeline t;
    return t;
}
// The steps of a launch are a few dozen; anything marked long after is logged but not kept.
constexpr std::size_t kMostSteps = 200;

std::string Seconds(double s) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", s);
    return buf;
}
} // namespace

void StartUpTimeline::Begin() {
    T().begin = engine::Time::realtimeSinceStartup;
    T().steps.clear();
}

void StartUpTimeline::Mark(std::string_view what) {
    Timeline& t = T();
    // The unscaled clock: under a full-screen ad the game stands still but the player waits on.
    const double at = engine::Time::realtimeSinceStartup - t.begin;
    engine::Log::Info("start-up " + Seconds(at) + " s: " + std::string(what));
    if (t.steps.size() < kMostSteps) t.steps.push_back({at, std::string(what)});
}

void StartUpTimeline::MarkOnce(std::string_view what) {
    if (At(what) < 0) Mark(what);
}

const std::vector<StartUpTimeline::Step>& StartUpTimeline::Steps() { return T().steps; }

double StartUpTimeline::At(std::string_view what) {
    for (const auto& s : T().steps)
        if (s.what == what) return s.at;
    return -1;
}

std::string StartUpTimeline::Summary() {
    std::string out = "start-up timeline (game seconds since the app started, then since the step before):\n";
    double previous = 0;
    for (const auto& s : T().steps) {
        char line[64];
        std::snprintf(line, sizeof line, "  %7.2f  +%5.2f  ", s.at, s.at - previous);
        out += line + s.what + "\n";
        previous = s.at;
    }
    return out;
}

} // namespace TorvexMediation
