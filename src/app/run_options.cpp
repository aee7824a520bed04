/*
 * Turns the command line into a RunOptions, or into one message saying what is wrong.
 * ParseCommandLine walks the words from left to right, stores text values as they come and checks
 * numbers against their range before storing them; only when all words are read does
 * CheckCombination look for options that cannot go together. Whether a numeric option was given is
 * kept in its std::optional, so a stored 0 still counts as given.
 */
#include "app/run_options.hpp"

#include "engine/core/std_compat.hpp"
#include <cmath>
#include <limits>

#include "shell/scene_names.hpp"

namespace app {
namespace {
// T decides what is accepted: unsigned refuses "-1", int refuses "2.5", and both refuse a value
// too large for them. Unlike Number in the replay parser, a double may come back infinite or NaN,
// so the caller must test for that.
template <class T> bool ParseNumber(const std::string& s, T& out) {
    const char* end = s.data() + s.size();
    auto r = std::from_chars(s.data(), end, out);
    return r.ec == std::errc() && r.ptr == end;
}

// These limits also go into the error messages, so a change here changes both; kMostSeconds must
// stay a whole number that fits an int, as it is printed through one.
constexpr double kMostSeconds = 1e7;
constexpr int kMostLevels = 100000;
constexpr int kMostChallenges = 1000;

// A count option: a whole number from 1 to `most`, the message naming both ends.
std::optional<std::string> ParseCount(const std::string& option, const std::string& v, const char* what, int most,
                                      std::optional<int>& out) {
    int n = 0;
    if (!ParseNumber(v, n) || n < 1 || n > most)
        return option + " needs a number of " + what + " from 1 to " + std::to_string(most) + ", not \"" + v + "\"";
    // Reached only with 1 or more, so a set count is never 0 and its presence alone says that the
    // auto-player was asked for.
    out = n;
    return std::nullopt;
}

// The combinations that would be accepted and then do something else than asked.
std::optional<std::string> CheckCombination(const RunOptions& o) {
    // Names are gathered in this fixed order, not the order typed: with three auto-players given,
    // the message names the first two of this list.
    std::vector<std::string> players;
    if (o.autoplayLevels) players.push_back("--autoplay");
    if (o.autoplayChallenges) players.push_back("--autoplay-challenge");
    if (o.autoplayDragLevels) players.push_back("--autoplay-drag");
    if (o.autoplayConnectLevels) players.push_back("--autoplay-connect");
    if (players.size() > 1) return players[0] + " and " + players[1] + " cannot run together: one auto-player at a time";
    // Each auto-player starts where its mode is reached from, so another first scene would strand it.
    if (!players.empty() && o.scene) return "--scene cannot be given with " + players[0] + ", which starts where it needs";
    if (!players.empty() && o.sample) return "--sample cannot be given with " + players[0];
    return std::nullopt;
}
} // namespace

// Written by hand: an option added to ParseCommandLine needs its line here, and the scene numbers
// of --scene are spelled out here as well.
std::string UsageText() {
    return "usage: linkmoji [options]\n"
           "  --headless            run without a window on the virtual clock\n"
           "  --data-dir DIR        folder of the saved game (default: $XDG_DATA_HOME/linkmoji)\n"
           "  --seed N              seed of the random generator\n"
           "  --frames N            stop after N frames\n"
           "  --seconds S           stop after S seconds\n"
           "  --replay FILE         play a script of waits, pointer presses, drags, clicks and keys\n"
           "  --record FILE         write what the player does in the window as a replay script\n"
           "  --screenshot FILE     write a PNG of the last frame\n"
           "  --dump-scene FILE     write every object (path, active, text, colour, interactable) as JSON\n"
           "  --services FILE       settings of the stand-in outside services (default content/services.json)\n"
           "  --remote-config FILE  server values of the remote configuration stand-in\n"
           "  --content-dir DIR     folder of the game's content (default: the installed content)\n"
           "  --autoplay N          play N levels by itself (headless) and report what it did\n"
           "  --autoplay-challenge N  play challenges 1..N by itself, opening them by level, and report each\n"
           "  --autoplay-drag N     win N drag levels by carving through pointer drags (headless)\n"
           "  --autoplay-connect N  win N connect levels by itself, drawing paths with the pointer\n"
           "                        (one auto-player a run, never beside --scene or --sample)\n"
           "  --sample              open the engine's sample scene\n"
           "  --ads watch|skip|none what the viewer does with a test ad: watch videos to the end, close\n"
           "                        every ad at once, or nothing (the player or script presses its\n"
           "                        buttons); --autoplay skips unless told otherwise\n"
           "  --scene N             start in scene N (0 splash, 1 game, 2 drag mode, 3 connect mode)\n"
           "  --version             print the version and exit\n"
           "  --trace-startup       print a line once the first frame has run and, at the end, the\n"
           "                        start-up's timeline (each step with its game time)\n"
           "  --help                show this text\n";
}

// `args` must not hold the program's name, which would be refused as an unknown option. The first
// error ends the parsing and leaves `o` partly filled; an option given twice keeps its last value,
// and --help does not stop later words from being checked.
std::optional<std::string> ParseCommandLine(const std::vector<std::string>& args, RunOptions& o) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves `i` on to the value, so the loop's own step goes to the next option: with "--seed
        // 7 --headless" i is 0, then 1 here, then 2. `a` still names the option, as it is bound to
        // the word and not to `i`.
        auto value = [&](std::string& dst) -> std::optional<std::string> {
            // A following option is not taken as the value, so "--record --headless" is an error
            // instead of a file called --headless. A single dash passes: "--frames -1" gets the
            // range message.
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) return "option " + a + " needs a value";
            // An empty value would quietly mean the default (the player's own data folder, say).
            if (args[i + 1].empty()) return "option " + a + " needs a value, not an empty text";
            dst = args[++i];
            return std::nullopt;
        };
        std::string v;
        if (a == "--headless") o.headless = true;
        else if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--version") o.version = true;
        else if (a == "--sample") o.sample = true;
        else if (a == "--trace-startup") o.traceStartup = true;
        else if (a == "--data-dir") { if (auto e = value(o.dataDir)) return e; }
        else if (a == "--replay") { if (auto e = value(o.replayFile)) return e; }
        else if (a == "--record") { if (auto e = value(o.recordFile)) return e; }
        else if (a == "--screenshot") { if (auto e = value(o.screenshotFile)) return e; }
        else if (a == "--dump-scene") { if (auto e = value(o.dumpSceneFile)) return e; }
        else if (a == "--services") { if (auto e = value(o.servicesFile)) return e; }
        else if (a == "--remote-config") { if (auto e = value(o.remoteConfigFile)) return e; }
        else if (a == "--content-dir") { if (auto e = value(o.contentDir)) return e; }
        else if (a == "--seed") {
            if (auto e = value(v)) return e;
            unsigned n = 0;
            if (!ParseNumber(v, n)) return "--seed needs a whole number from 0 to 4294967295, not \"" + v + "\"";
            o.seed = n;
        } else if (a == "--frames") {
            if (auto e = value(v)) return e;
            int n = 0;
            if (!ParseNumber(v, n) || n < 0)
                return "--frames needs a whole number of frames from 0 to " + std::to_string(std::numeric_limits<int>::max()) +
                       ", not \"" + v + "\"";
            o.frames = n;
        } else if (a == "--seconds") {
            if (auto e = value(v)) return e;
            double s = 0;
            // NaN compares false with both ends of the range, so only isfinite keeps it out.
            if (!ParseNumber(v, s) || !std::isfinite(s) || s < 0 || s > kMostSeconds)
                return "--seconds needs a number of seconds from 0 to " + std::to_string(int(kMostSeconds)) + ", not \"" + v +
                       "\"";
            o.seconds = s;
        } else if (a == "--scene") {
            if (auto e = value(v)) return e;
            int n = 0;
            // The highest number comes from the build index of ConnectGameArea, so a scene placed
            // after it needs this line changed.
            constexpr int kLast = game::BuildIndex(game::SceneNames::ConnectGameArea);
            if (!ParseNumber(v, n) || n < 0 || n > kLast)
                return "--scene needs a scene number from 0 to " + std::to_string(kLast) + ", not \"" + v + "\"";
            o.scene = n;
        } else if (a == "--ads") {
            if (auto e = value(v)) return e;
            // Matched exactly, capitals included; without the option o.ads stays empty, which is
            // not the same as "none" for the auto-players.
            if (v != "watch" && v != "skip" && v != "none") return "--ads needs watch, skip or none, not \"" + v + "\"";
            o.ads = v;
        } else if (a == "--autoplay") {
            if (auto e = value(v)) return e;
            if (auto e = ParseCount(a, v, "levels", kMostLevels, o.autoplayLevels)) return e;
        } else if (a == "--autoplay-challenge") {
            if (auto e = value(v)) return e;
            if (auto e = ParseCount(a, v, "challenges", kMostChallenges, o.autoplayChallenges)) return e;
        } else if (a == "--autoplay-drag") {
            if (auto e = value(v)) return e;
            if (auto e = ParseCount(a, v, "levels", kMostLevels, o.autoplayDragLevels)) return e;
        } else if (a == "--autoplay-connect") {
            if (auto e = value(v)) return e;
            if (auto e = ParseCount(a, v, "levels", kMostLevels, o.autoplayConnectLevels)) return e;
        } else {
            // Also reached by a bare word and by "--seed=7", since a value must be a word of its
            // own.
            return "unknown option \"" + a + "\" (see --help)";
        }
    }
    return CheckCombination(o);
}

} // namespace app
