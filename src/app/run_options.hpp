#pragma once
#include <optional>
#include <string>
#include <vector>

namespace app {

/// What the command line asked for.
struct RunOptions {
    bool headless = false;
    bool help = false;
    bool version = false;
    std::string dataDir;          ///< empty: the XDG data folder
    std::optional<unsigned> seed;
    std::optional<int> frames;
    std::optional<double> seconds;
    std::string replayFile;
    std::string recordFile;
    std::string screenshotFile;
    std::string dumpSceneFile;
    std::string servicesFile;
    std::string remoteConfigFile;
    std::string contentDir;
    std::optional<int> autoplayLevels;
    std::optional<int> autoplayChallenges; ///< challenges 1..N to play by itself
    std::optional<int> autoplayDragLevels; ///< drag levels to win by itself; starts in the drag scene
    std::optional<int> autoplayConnectLevels; ///< connect levels to win by itself
    bool sample = false;          ///< start in the engine's sample scene
    /// Print "trace-startup: first frame" once the first frame has run, and the start-up's
    /// timeline when the run ends (both on standard output).
    bool traceStartup = false;
    std::optional<int> scene;     ///< start in this scene (build index) instead of the first
    /// What the viewer of a test ad does: "watch", "skip" or "none"; empty: none, except that the
    /// auto-players skip.
    std::string ads;

    /// How a test embeds a session; never set from the command line.
    struct Embedding {
        bool memoryStore = false;           ///< the store in memory instead of the data folder
        bool keepServices = false;          ///< the services settings as the test left them
        bool acceptInvisibleWindow = false; ///< a window on a video driver that draws nowhere (dummy)
    } embedding;
};

/// Parses argv; on a bad argument returns the message to print (and exit non-zero with).
std::optional<std::string> ParseCommandLine(const std::vector<std::string>& args, RunOptions& out);
std::string UsageText();

} // namespace app
