#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace TorvexMediation {

/// The launch's timeline: every start-up step (each service started and reported, consent,
/// remote configuration, each entry of the ad loading sequence, the app-open ad, the privacy
/// screen, the menu ready for the player) is written to the log as one line
/// "start-up 1.23 s: <step>", with the game time in seconds since the app started, whatever
/// "ShowVerbose" says, and kept for the summary the command line's --trace-startup prints.
class StartUpTimeline {
public:
    struct Step {
        double at; ///< seconds of game time since Begin
        std::string what;
    };

    /// A new run of the app: the clock starts now and nothing is kept.
    static void Begin();
    static void Mark(std::string_view what);
    /// Marks `what` only the first time in this run.
    static void MarkOnce(std::string_view what);
    static const std::vector<Step>& Steps();
    /// Seconds since Begin of the first step named `what`, or -1.
    static double At(std::string_view what);
    /// One line per step: its time, the time since the step before, and the step.
    static std::string Summary();
};

} // namespace TorvexMediation
