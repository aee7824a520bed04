#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "app/session.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/ui/input.hpp"

struct SDL_Surface;

namespace testing_support {

/// Boots the game for a test as the program does (an app::Session), headless: virtual clock,
/// seeded random, in-memory store, the services as the test set them, quiet log.
/// Acts as a player does (clicks, presses, drags on objects or positions) and reads the screen.
class TestGame {
public:
    static constexpr float kFrame = app::Session::kTickSeconds;

    /// Boots a fresh session: empty world, store, input and log; the game's scenes registered.
    explicit TestGame(unsigned seed = 1);
    ~TestGame();

    void LoadScene(int buildIndex);
    void Frames(int n);
    void Seconds(float s);
    /// Steps frames until `pred` holds or `maxSeconds` pass; returns whether it held.
    template <class F> bool RunUntil(F pred, float maxSeconds = 10) {
        for (float t = 0; t < maxSeconds; t += kFrame) {
            if (pred()) return true;
            Frames(1);
        }
        return pred();
    }

    /// The object by name (active first, then any) or hierarchy path; fails the test if missing.
    engine::GameObject& Object(const std::string& nameOrPath);
    engine::GameObject* TryObject(const std::string& nameOrPath);
    bool IsActive(const std::string& nameOrPath);
    /// Text of a Text component on the object (or its first child with one).
    std::string TextOf(const std::string& nameOrPath);

    /// A press and release at the object's centre through the event system (one frame each).
    void Click(const std::string& nameOrPath);
    void ClickAt(engine::Vector2 screenYUp);
    void PressAt(engine::Vector2 p);
    void MoveTo(engine::Vector2 p);
    void ReleaseAt(engine::Vector2 p);
    void Press(const std::string& nameOrPath);
    void Release(const std::string& nameOrPath);
    /// Press on `from`, move in `steps` frames to `to`, release there.
    void Drag(const std::string& from, const std::string& to, int steps = 8);
    engine::Vector2 CentreOf(const std::string& nameOrPath);
    /// A key pressed, as the window or a replay's key line delivers it (one frame).
    void Key(engine::KeyCode key);

    /// Draws the current frame offscreen and writes a PNG.
    bool Screenshot(const std::filesystem::path& file);
    /// Draws the current frame offscreen: its RGBA32 pixels (rows top-down), or null.
    std::shared_ptr<SDL_Surface> Picture();

    app::Session& session() { return m_session; }

private:
    app::Session m_session;
};

} // namespace testing_support
