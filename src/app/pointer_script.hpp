#pragma once
#include <deque>
#include <string>

#include "engine/core/math.hpp"

namespace engine {
class GameObject;
}

namespace app {

/// The shown (active in the hierarchy) object of this name, or null.
engine::GameObject* Shown(const char* name);

/// What an auto-player's finger is about to do: pointer steps queued ahead and fed to the input
/// one a frame, so every player touches the game exactly as a replay or a person does.
class PointerScript {
public:
    void Down(engine::Vector2 at) { m_steps.push_back({Kind::Down, at}); }
    void Move(engine::Vector2 at) { m_steps.push_back({Kind::Move, at}); }
    void Up(engine::Vector2 at) { m_steps.push_back({Kind::Up, at}); }
    void Wait(int frames);
    /// Press and release in one place, then `pauseFrames` frames to let the screen answer.
    void Click(engine::Vector2 at, int pauseFrames);
    /// Press, a straight move over `frames` frames, release (no pause after).
    void Drag(engine::Vector2 from, engine::Vector2 to, int frames);
    /// Clicks the centre of the shown object `name` when it is there and, if a button, pressable;
    /// `lastAction` then says so. False when there was nothing to press.
    bool ClickIfShown(const char* name, int pauseFrames, std::string& lastAction);

    /// True while a full-screen ad keeps the game out of reach (and for the moment after it, while
    /// its reward is on the way). With nobody else to close it (the viewer "none") the ad's close
    /// button is pressed as soon as it shows, as a player would.
    bool AdInTheWay(int pauseFrames, std::string& lastAction);

    /// Feeds the next step to the input queue; false when nothing was queued.
    bool PlayNext();
    bool empty() const { return m_steps.empty(); }

private:
    enum class Kind { Down, Move, Up, Wait };
    struct Step {
        Kind kind;
        engine::Vector2 at;
    };
    std::deque<Step> m_steps;
};

} // namespace app
