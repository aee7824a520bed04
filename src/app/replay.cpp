/*
 * Turns replay scripts into input for the game, and live input into replay scripts. ParseReplay
 * checks a whole script and gives a list of steps or one error; ReplayFrames walks that list as a
 * coroutine, queueing pointer and key events and suspending wherever a frame is due, and
 * PlayReplay runs those frames through the host. ReplayRecorder goes the other way, writing events
 * with the count of frames between them. Both sides must agree on how many frames a line takes, or
 * a recording drifts from its replay.
 */
#include "app/replay.hpp"

#include "engine/core/std_compat.hpp"
#include <climits>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "platform/network.hpp"

namespace app {
using engine::Vector2;

namespace {
// The whole word must be a number: "12x" fails although 12 was read, and "inf" or "nan" fail on
// the finite test. `out` may have been written even then, so callers look at the result first.
bool Number(const std::string& s, double& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && std::isfinite(out);
}

Vector2 FromTopLeft(Vector2 p) { return {p.x, engine::Canvas::kHeight - p.y}; }

struct NamedKey {
    engine::KeyCode key;
    const char* name;
};
// The first word for each key is the one written; the others are read too.
constexpr NamedKey kKeyNames[] = {
    {engine::KeyCode::Escape, "escape"}, {engine::KeyCode::Escape, "back"},   {engine::KeyCode::Space, "space"},
    {engine::KeyCode::Return, "enter"},  {engine::KeyCode::Return, "return"}, {engine::KeyCode::Backspace, "backspace"},
    {engine::KeyCode::Up, "up"},         {engine::KeyCode::Down, "down"},     {engine::KeyCode::Left, "left"},
    {engine::KeyCode::Right, "right"},   {engine::KeyCode::Tab, "tab"},       {engine::KeyCode::BackTab, "backtab"},
};
// Quoted in the errors for a bad key line and kept by hand, so a key added to kKeyNames needs its
// first word here too.
constexpr const char* kKeyList = "escape, space, enter, backspace, up, down, left, right, tab, backtab";

// Longest wait or drag a line may ask for: its frames, at 60 a second, must fit an int.
constexpr double kLongestSeconds = double(INT_MAX) / 60.0;
} // namespace

const char* KeyName(engine::KeyCode key) {
    for (const NamedKey& k : kKeyNames)
        if (k.key == key) return k.name;
    return "none";
}

std::optional<engine::KeyCode> KeyNamed(const std::string& word) {
    for (const NamedKey& k : kKeyNames)
        if (word == k.name) return k.key;
    return std::nullopt;
}

// Stops at the first bad line, so the caller gets all steps or one message, never a partial list.
// An empty script is valid and gives no steps.
std::variant<std::vector<ReplayStep>, std::string> ParseReplay(const std::string& text, const std::string& fileName) {
    std::vector<ReplayStep> steps;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        // A # starts a comment anywhere, even inside a word, so names and file names cannot hold
        // one; splitting at white space below bars blanks in them too.
        if (auto hash = raw.find('#'); hash != std::string::npos) raw = raw.substr(0, hash);
        std::istringstream ls(raw);
        std::vector<std::string> w;
        for (std::string t; ls >> t;) w.push_back(t);
        if (w.empty()) continue;
        auto fail = [&](const std::string& expected) {
            return fileName + " line " + std::to_string(lineNo) + ": " + expected;
        };
        ReplayStep s;
        s.line = lineNo;
        const std::string& verb = w[0];
        // A target is either "@name" or two numbers; returns how many words it used (0 = bad).
        auto target = [&](size_t at, std::string& name, Vector2& pos) -> size_t {
            if (at < w.size() && w[at].size() > 1 && w[at][0] == '@') {
                name = w[at].substr(1);
                return 1;
            }
            double x, y;
            if (at + 1 < w.size() && Number(w[at], x) && Number(w[at + 1], y)) {
                pos = {float(x), float(y)};
                return 2;
            }
            return 0;
        };
        if (verb == "wait") {
            if (w.size() != 2 || !Number(w[1], s.seconds) || s.seconds < 0 || s.seconds > kLongestSeconds)
                return fail("expected \"wait SECONDS\" (0 to " + std::to_string(int(kLongestSeconds)) + ")");
            s.kind = ReplayStep::Kind::Wait;
        } else if (verb == "frames") {
            double n;
            // Read as a double, so "1e3" is 1000 frames and 2.5 is refused by the floor test; the
            // upper bound comes before the cast below, which is undefined for values an int cannot
            // hold.
            if (w.size() != 2 || !Number(w[1], n) || n < 0 || n != std::floor(n) || n > double(INT_MAX))
                return fail("expected \"frames N\" (a whole number from 0 to " + std::to_string(INT_MAX) + ")");
            s.kind = ReplayStep::Kind::Frames;
            s.frames = int(n);
        } else if (verb == "down" || verb == "move" || verb == "up" || verb == "click") {
            s.kind = verb == "down" ? ReplayStep::Kind::Down : verb == "move" ? ReplayStep::Kind::Move
                   : verb == "up" ? ReplayStep::Kind::Up : ReplayStep::Kind::Click;
            // A single word after click is a name even when it looks like a number: "click 5"
            // looks for an object called 5.
            if (verb == "click" && w.size() == 2 && w[1][0] != '@') {
                s.target = w[1]; // a bare button name
            } else {
                size_t used = target(1, s.target, s.pos);
                if (used == 0 || 1 + used != w.size()) return fail("expected \"" + verb + " X Y\" or \"" + verb + " @OBJECT\"");
            }
        } else if (verb == "drag") {
            s.kind = ReplayStep::Kind::Drag;
            size_t a = target(1, s.target, s.pos);
            // The second target starts where the first ended: in "drag @A 10 20 0.5" a is 1 and b
            // is 2, so the optional seconds are word 4.
            size_t b = a ? target(1 + a, s.target2, s.pos2) : 0;
            if (!a || !b) return fail("expected \"drag FROM TO [SECONDS]\" (each @OBJECT or X Y)");
            size_t next = 1 + a + b;
            s.seconds = 0.3;
            if (next < w.size() && (!Number(w[next], s.seconds) || s.seconds < 0 || s.seconds > kLongestSeconds ||
                                    next + 1 != w.size()))
                return fail("expected \"drag FROM TO [SECONDS]\"");
        } else if (verb == "key") {
            s.kind = ReplayStep::Kind::Key;
            if (w.size() != 2) return fail(std::string("expected \"key KEY\" (") + kKeyList + ")");
            auto key = KeyNamed(w[1]);
            if (!key) return fail("unknown key \"" + w[1] + "\" (" + kKeyList + ")");
            s.key = *key;
        } else if (verb == "network") {
            s.kind = ReplayStep::Kind::Network;
            if (w.size() != 2 || (w[1] != "offline" && w[1] != "online")) return fail("expected \"network offline|online\"");
            s.offline = w[1] == "offline";
        } else if (verb == "screenshot" || verb == "dump") {
            if (w.size() != 2) return fail("expected \"" + verb + " FILE\"");
            s.kind = verb == "screenshot" ? ReplayStep::Kind::Screenshot : ReplayStep::Kind::Dump;
            s.file = w[1];
        } else {
            return fail("unknown command \"" + verb + "\" (wait, frames, down, move, up, drag, click, key, network, screenshot, dump)");
        }
        steps.push_back(std::move(s));
    }
    return steps;
}

// The host and file name are taken by value because a coroutine keeps such parameters across
// suspensions, while a reference, like `steps`, depends on the caller's object.
FrameSteps ReplayFrames(const std::vector<ReplayStep>& steps, ReplayHost host, std::string fileName) {
    const auto quit = [] { return engine::Application::QuitRequested(); };
    for (const ReplayStep& s : steps) {
        auto where = [&](const std::string& what) { return fileName + " line " + std::to_string(s.line) + ": " + what; };
        // A replay that goes on after the game has quit plays against a game that is gone.
        if (quit()) co_return where("the game quit before this line; the rest of the replay was not played");
        // Runs when the step is played, not when it is parsed, so a script can name objects that
        // earlier steps bring up. Returns the error, or nothing once `out` is set in the engine's
        // y-up pixels.
        auto resolve = [&](const std::string& name, Vector2 pos, Vector2& out) -> std::optional<std::string> {
            if (name.empty()) {
                out = FromTopLeft(pos);
                return std::nullopt;
            }
            engine::GameObject* o = engine::GameObject::Find(name);
            if (!o) o = engine::GameObject::FindAnywhere(name);
            if (!o || !o->activeInHierarchy()) return where("no active object \"" + name + "\"");
            auto p = engine::EventSystem::ScreenPointOf(*o);
            if (!p) return where("object \"" + name + "\" is not on the screen");
            out = *p;
            return std::nullopt;
        };
        Vector2 a, b;
        switch (s.kind) {
        case ReplayStep::Kind::Wait: {
            // Rounds to the nearest frame: 0.5 s at 1/60 s a frame is 30 frames, and less than
            // half a frame is none.
            const long n = std::lround(s.seconds / host.frameSeconds());
            for (long i = 0; i < n && !quit(); ++i) co_yield FrameSteps::kFrame;
            break;
        }
        case ReplayStep::Kind::Frames:
            for (int i = 0; i < s.frames && !quit(); ++i) co_yield FrameSteps::kFrame;
            break;
        case ReplayStep::Kind::Down:
        case ReplayStep::Kind::Move:
        case ReplayStep::Kind::Up:
            if (auto e = resolve(s.target, s.pos, a)) co_return e;
            if (s.kind == ReplayStep::Kind::Down) engine::Input::QueuePointerDown(a);
            else if (s.kind == ReplayStep::Kind::Move) engine::Input::QueuePointerMove(a);
            else engine::Input::QueuePointerUp(a);
            co_yield FrameSteps::kFrame;
            break;
        case ReplayStep::Kind::Click:
            // Looked up once, so the release lands where the press did even if the object moves in
            // the frame between.
            if (auto e = resolve(s.target, s.pos, a)) co_return e;
            engine::Input::QueuePointerDown(a);
            co_yield FrameSteps::kFrame;
            engine::Input::QueuePointerUp(a);
            co_yield FrameSteps::kFrame;
            break;
        case ReplayStep::Kind::Drag: {
            if (auto e = resolve(s.target, s.pos, a)) co_return e;
            engine::Input::QueuePointerDown(a);
            co_yield FrameSteps::kFrame;
            // Looked up only after the press has had its frame, so the end may be an object the
            // press itself activates or moves.
            if (auto e = resolve(s.target2, s.pos2, b)) co_return e;
            // At least two moves, so a drag of 0 seconds still passes the midpoint before the end.
            // The default 0.3 s at 1/60 s gives 18 moves, 20 frames with press and release; the
            // last move has i equal to n and lands on b.
            const long n = std::max(2L, std::lround(s.seconds / host.frameSeconds()));
            for (long i = 1; i <= n; ++i) {
                engine::Input::QueuePointerMove(a + (b - a) * (float(i) / float(n)));
                co_yield FrameSteps::kFrame;
            }
            engine::Input::QueuePointerUp(b);
            co_yield FrameSteps::kFrame;
            break;
        }
        case ReplayStep::Kind::Key:
            engine::Input::QueueKey(s.key);
            co_yield FrameSteps::kFrame;
            break;
        case ReplayStep::Kind::Network:
            platform::Network::SetOffline(s.offline);
            break;
        case ReplayStep::Kind::Screenshot:
            if (!host.screenshot(s.file)) co_return where("cannot write the screenshot " + s.file);
            break;
        case ReplayStep::Kind::Dump:
            if (!host.dump(s.file)) co_return where("cannot write the scene dump " + s.file);
            break;
        }
    }
    co_return std::nullopt;
}

std::optional<std::string> PlayReplay(const std::vector<ReplayStep>& steps, const ReplayHost& host, const std::string& fileName) {
    // Each Next runs the script up to its next due frame, and stepFrame then plays that frame with
    // the events just queued.
    FrameSteps frames = ReplayFrames(steps, host, fileName);
    while (frames.Next()) host.stepFrame();
    return frames.result();
}


bool ReplayRecorder::Open(const std::string& path) {
    m_file = std::fopen(path.c_str(), "w");
    m_path = path;
    if (!m_file) return false;
    std::fputs("# Linkmoji replay: positions are logical pixels from the top-left corner\n", m_file);
    return true;
}

void ReplayRecorder::Sync() {
    Flush();
    if (m_file) std::fflush(m_file);
}

std::string ReplayRecorder::Text() {
    if (!m_file) return {};
    Sync();
    std::ifstream in(m_path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Only a positive count makes a line; 0 or -1 means that no frames are left over beside those the
// event lines take themselves.
void ReplayRecorder::Flush() {
    if (m_file && m_framesSince > 0) std::fprintf(m_file, "frames %d\n", m_framesSince);
    m_framesSince = 0;
}

namespace {
std::string PointText(Vector2 p) {
    char text[64];
    std::snprintf(text, sizeof text, "%.1f %.1f", p.x, engine::Canvas::kHeight - p.y);
    return text;
}
} // namespace

// Goes through the written text and the same number parsing as ParseReplay, so both round alike: x
// 10.26 is written as 10.3 and comes back as the float nearest 10.3.
Vector2 ReplayRecorder::AsReplayed(Vector2 p) {
    std::istringstream in(PointText(p));
    std::string x, y;
    in >> x >> y;
    double px = 0, py = 0;
    Number(x, px);
    Number(y, py);
    return FromTopLeft({float(px), float(py)});
}

// Down, five calls of Frame, then up: the count goes from -1 to 4, "frames 4" is written, and the
// replay plays 1 + 4 = 5 frames. `verb` must be a word ParseReplay knows.
void ReplayRecorder::Pointer(const char* verb, Vector2 p) {
    if (!m_file) return;
    Flush();
    // Each pointer line of a replay takes one frame itself.
    m_framesSince = -1;
    std::fprintf(m_file, "%s %s\n", verb, PointText(p).c_str());
}

// Pending frames are not flushed first, since a comment takes no time in the replay. The text must
// be one line, as only its start gets the #.
void ReplayRecorder::Comment(const std::string& text) {
    if (m_file) std::fprintf(m_file, "# %s\n", text.c_str());
}

void ReplayRecorder::Key(engine::KeyCode key) {
    if (!m_file) return;
    Flush();
    m_framesSince = -1;
    std::fprintf(m_file, "key %s\n", KeyName(key));
}

void ReplayRecorder::Network(bool offline) {
    if (!m_file) return;
    // Frames counted so far are written first; a pointer line's own frame is still owed.
    if (m_framesSince > 0) Flush();
    std::fprintf(m_file, "network %s\n", offline ? "offline" : "online");
}

// Writes the frames after the last event, so the replay runs on as long as the recording did. A
// second call does nothing, and later events are ignored once m_file is null.
void ReplayRecorder::Close() {
    if (!m_file) return;
    Flush();
    std::fclose(m_file);
    m_file = nullptr;
}

} // namespace app
