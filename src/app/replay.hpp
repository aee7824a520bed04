#pragma once
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/frame_steps.hpp"
#include "engine/core/math.hpp"
#include "engine/ui/input.hpp"

namespace app {

/// One line of a replay script. Positions are logical screen pixels from the top-left corner
/// (as in a screenshot); "@path" names an object by name or hierarchy path instead.
struct ReplayStep {
    enum class Kind { Wait, Frames, Down, Move, Up, Drag, Click, Key, Network, Screenshot, Dump } kind = Kind::Wait;
    int line = 0;
    double seconds = 0;
    int frames = 0;
    std::string target, target2; ///< object names for @ forms
    engine::Vector2 pos, pos2;   ///< positions (top-left origin) otherwise
    engine::KeyCode key = engine::KeyCode::None;
    bool offline = false; ///< "network offline|online": the stand-in phone's network from here on
    std::string file;
};

/// The word a replay line uses for a key ("up", "tab", "backtab", "enter", ...), as --record writes it.
const char* KeyName(engine::KeyCode key);
/// The key a replay word names; "return" and "back" are also read, for enter and escape.
std::optional<engine::KeyCode> KeyNamed(const std::string& word);

/// Parses a script; the error names the file, the line and what was expected.
std::variant<std::vector<ReplayStep>, std::string> ParseReplay(const std::string& text, const std::string& fileName);

/// What a replay needs from the running program.
struct ReplayHost {
    std::function<void()> stepFrame;                          ///< runs one frame
    std::function<float()> frameSeconds;                      ///< length of a frame
    std::function<bool(const std::string&)> screenshot;       ///< writes a PNG
    std::function<bool(const std::string&)> dump;             ///< writes the scene as JSON
};

/// The steps as a frame script (the host's stepFrame is not called: the script suspends where a
/// frame is due); its result is an error naming the line when an object is missing or a file fails.
/// `steps` must outlive the script.
FrameSteps ReplayFrames(const std::vector<ReplayStep>& steps, ReplayHost host, std::string fileName);
/// Plays the steps, stepping frames back to back; returns what ReplayFrames ends with.
std::optional<std::string> PlayReplay(const std::vector<ReplayStep>& steps, const ReplayHost& host, const std::string& fileName);

/// Writes what the player does in the window as a script (frames between events).
class ReplayRecorder {
public:
    bool Open(const std::string& path);
    void Frame() { ++m_framesSince; }
    void Pointer(const char* verb, engine::Vector2 logicalYUp);
    /// The point as a replay of the recorded line delivers it (the line keeps 0.1 pixel), so
    /// the window can hand the game exactly what a replay will.
    static engine::Vector2 AsReplayed(engine::Vector2 logicalYUp);
    /// A comment line at the top of the recording (after the header).
    void Comment(const std::string& text);
    void Key(engine::KeyCode key);
    /// The maintainers' network key: takes no frame of its own, as in the window.
    void Network(bool offline);
    void Close();
    /// Writes out what is pending (the frames since the last event) so the file can be read
    /// while recording goes on.
    void Sync();
    /// Everything recorded so far; empty when not recording.
    std::string Text();

private:
    void Flush();
    FILE* m_file = nullptr;
    std::string m_path;
    int m_framesSince = 0;
};

} // namespace app
